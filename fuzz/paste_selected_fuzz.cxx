// Fuzz target: the clipboard copy of arbitrary selections of arbitrary log lines.
//
// Input: one byte r, one byte m, m bytes of selection mask, then the lines' text, split at LF.
// The lines are added to the log r + 1 times over (the log keeps its newest 10000), then line i
// of the log is selected when bit (i - 1) of the mask, repeated, is set (every line when m is 0).
//
// Checks: the clipboard text is the selected lines in log order, each ended by CR LF, whole lines
// only: it stops before the first line that would not fit into the 80000-byte buffer with its
// line end and the closing zero, and after 1000 lines.
#include "browser_log.h"
#include "forms.h"
#include "fuzz_check.h"
#include "fuzz_display.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::size_t MOST_COPIED_LINES = browser_log::PASTE_MAX + 1;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    start_program_on_display();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int rounds = data[0] + 1;
    const std::size_t mask_size = data[1];
    if (size < 2 + mask_size)
        return 0;
    const std::uint8_t* mask = data + 2;
    const std::string text(reinterpret_cast<const char*>(data) + 2 + mask_size, size - 2 - mask_size);

    std::vector<std::string> pieces;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find('\n', begin);
        pieces.push_back(text.substr(begin, end - begin).c_str()); // a NUL ends a line's text
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }

    reset_log();
    std::vector<std::string> added;
    for (int round = 0; round < rounds; round++)
        for (const std::string& piece : pieces) {
            central_log->add_line(piece.c_str());
            added.push_back(piece);
        }
    const std::size_t kept = added.size() < browser_log::LINE_MAX ? added.size() : browser_log::LINE_MAX;
    const std::size_t dropped = added.size() - kept;
    FUZZ_CHECK(static_cast<std::size_t>(central_log->lines()) == kept, "%d lines kept of %zu",
               central_log->lines(), added.size());

    auto selected = [&](std::size_t i) {
        return mask_size == 0 || (mask[(i / 8) % mask_size] >> (i % 8) & 1);
    };
    for (std::size_t i = 0; i < kept; i++)
        if (selected(i))
            main_log->select(static_cast<int>(i + 1));

    std::string expected;
    std::size_t expected_lines = 0;
    for (std::size_t i = 0; i < kept && expected_lines < MOST_COPIED_LINES; i++) {
        if (!selected(i))
            continue;
        const std::string& line = added[dropped + i];
        if (expected.size() + line.size() + 3 > browser_log::PASTE_BUFFER_SIZE)
            break;
        expected += line + "\r\n";
        expected_lines++;
    }

    central_log->paste_selected();
    const char* copied = central_log->clipboard_text();
    FUZZ_CHECK(std::strlen(copied) < browser_log::PASTE_BUFFER_SIZE, "%zu bytes copied", std::strlen(copied));
    FUZZ_CHECK(static_cast<std::size_t>(central_log->clipboard_lines()) == expected_lines,
               "%d lines copied, expected %zu", central_log->clipboard_lines(), expected_lines);
    FUZZ_CHECK(expected == copied, "copied %zu bytes, expected %zu", std::strlen(copied), expected.size());
    return 0;
}
