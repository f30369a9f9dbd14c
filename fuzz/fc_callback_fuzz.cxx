// Fuzz target: the import of a whole file through fc_callback, into the program's real log.
//
// Input: the file's bytes.
//
// Checks: the log holds exactly the reports of the file's targets, in file order, then the line
// that counts them and names the lines skipped, as far as its 10000 lines reach (each line read
// whole, whatever its length: a line gives at most one report; a NUL ends what is scanned of its
// line; a byte-order mark at the very start is skipped); no "File error." for a file that reads;
// Target Value is left as it was.
#include "browser_log.h"
#include "combination_table.h"
#include "forms.h"
#include "fuzz_check.h"
#include "fuzz_display.h"
#include "import_action.h"
#include "import_file.h"
#include "lookup_report.h"
#include "query_text.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string folder;
std::string path;

void remove_file() {
    std::remove(path.c_str());
    rmdir(folder.c_str());
}

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

// The texts of the file's targets ("<ohms> <label>"), read here by splitting at LF, and what was
// skipped.
struct imported_target {
    std::int64_t milliohms;
    std::string label;
};

std::vector<imported_target> imported_targets(const std::string& file, import_summary& summary) {
    std::vector<imported_target> targets;
    const std::string mark = "\xEF\xBB\xBF";
    std::size_t begin = file.compare(0, mark.size(), mark) == 0 ? mark.size() : 0;
    std::size_t number = 0;
    while (begin < file.size()) {
        std::size_t end = file.find('\n', begin);
        end = end == std::string::npos ? file.size() : end + 1;
        const std::string line = file.substr(begin, end - begin);
        number++;
        std::int64_t milliohms = 0;
        std::string label;
        switch (scan_import_line(line, milliohms, label)) {
        case import_line::target:
            targets.push_back({milliohms, label});
            break;
        case import_line::skipped:
            if (summary.first_skipped.size() < SKIPPED_LINES_SHOWN)
                summary.first_skipped.push_back(number);
            summary.skipped++;
            break;
        case import_line::blank:
            break;
        }
        begin = end;
    }
    summary.targets = targets.size();
    return targets;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/rescombo-fuzz-import-XXXXXX";
    if (!mkdtemp(name)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    folder = name;
    path = folder + "/targets.txt";
    std::atexit(remove_file);
    start_program_on_display();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file, "cannot write %s", path.c_str());
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, size, file) == size && std::fclose(file) == 0, "cannot write %s",
               path.c_str());

    reset_log();
    input_target->value("before");
    fc_callback(path.c_str());

    import_summary summary;
    const std::vector<imported_target> targets = imported_targets(bytes, summary);
    std::vector<std::string> expected;
    for (const imported_target& target : targets)
        write_lookup_report(*res_table(),
                            lookup_query(target.milliohms, target.label, written_decimal(tolerance->value()),
                                         written_decimal(v_app->value()), button_series->value() == 1),
                            collect, &expected);
    expected.push_back(import_summary_line(summary));
    const int kept =
        expected.size() < browser_log::LINE_MAX ? static_cast<int>(expected.size()) : browser_log::LINE_MAX;
    FUZZ_CHECK(central_log->lines() == kept, "%d log lines for %zu report lines", central_log->lines(),
               expected.size());
    FUZZ_CHECK(main_log->size() == kept, "%d browser lines for %d log lines", main_log->size(), kept);
    const std::size_t dropped = expected.size() - kept;
    for (int line = 1; line <= kept; line++)
        FUZZ_CHECK(expected[dropped + line - 1] == main_log->text(line),
                   "log line %d \"%s\", expected \"%s\"", line, main_log->text(line),
                   expected[dropped + line - 1].c_str());
    FUZZ_CHECK(std::strcmp(input_target->value(), "before") == 0, "Target Value \"%s\" after the import",
               input_target->value());
    return 0;
}
