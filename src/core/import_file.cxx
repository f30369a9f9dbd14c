#include "import_file.h"

#include "target_text.h"

#include <cstdlib>
#include <string>

namespace {

const char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
const std::size_t BYTE_ORDER_MARK_LENGTH = 3;

// Reads one line up to and including its LF, whatever its length. Returns false when nothing
// was left to read.
bool read_whole_line(std::FILE* file, std::string& line) {
    line.clear();
    int c;
    while ((c = std::getc(file)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    return !line.empty();
}

} // namespace

bool scan_import_line(const char* line, char (&target_text)[TARGET_TEXT_SIZE]) {
    number_and_word scanned;
    if (!scan_number_and_word(line, scanned))
        return false;
    const std::string number(scanned.number_begin, scanned.number_end);
    const float value = std::strtof(number.c_str(), nullptr);
    if (!(value > 0 && value < IMPORT_TARGET_LIMIT))
        return false;
    const std::size_t label_length =
        scanned.word_length < IMPORT_LABEL_MAX ? scanned.word_length : IMPORT_LABEL_MAX;
    std::snprintf(target_text, sizeof target_text, "%i %.*s", static_cast<int>(value),
                  static_cast<int>(label_length), scanned.word_begin);
    return true;
}

int read_import_file(std::FILE* file, target_sink sink, void* context) {
    std::string line;
    bool first_line = true;
    while (read_whole_line(file, line)) {
        // An editor's byte-order mark would hide the first line's number.
        if (first_line && line.compare(0, BYTE_ORDER_MARK_LENGTH, BYTE_ORDER_MARK) == 0)
            line.erase(0, BYTE_ORDER_MARK_LENGTH);
        first_line = false;
        char target_text[TARGET_TEXT_SIZE];
        if (scan_import_line(line.c_str(), target_text))
            sink(target_text, context);
    }
    return std::ferror(file) ? -1 : 0;
}
