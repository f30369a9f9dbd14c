#include "target_list.h"

#include "import_file.h"
#include "target_text.h"

namespace {

const std::size_t SUMMARY_LINES_SHOWN = 10;

const char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

bool read_line(std::FILE* file, std::string& line) {
    line.clear();
    int c;
    while ((c = std::getc(file)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    return !line.empty();
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

bool read_target_list(std::FILE* file, target_list& list) {
    std::string line;
    for (long number = 1; read_line(file, line); number++) {
        if (number == 1 && line.compare(0, 3, BYTE_ORDER_MARK) == 0)
            line.erase(0, 3);
        if (blank(line))
            continue;
        char target_text[TARGET_TEXT_SIZE];
        if (!scan_import_line(line.c_str(), target_text)) {
            list.skipped_lines.push_back(number);
            continue;
        }
        char label[IMPORT_LABEL_MAX + 1];
        scan_label(target_text, label, IMPORT_LABEL_MAX);
        list.targets.push_back({label, scan_target(target_text)});
    }
    return !std::ferror(file);
}

std::string import_summary(const target_list& list) {
    std::string summary = "Import: " + counted(list.targets.size(), "target", "targets");
    if (list.skipped_lines.empty())
        return summary;
    summary += ", " + counted(list.skipped_lines.size(), "line skipped", "lines skipped") + ": ";
    for (std::size_t i = 0; i < list.skipped_lines.size() && i < SUMMARY_LINES_SHOWN; i++)
        summary += (i ? ", " : "") + std::to_string(list.skipped_lines[i]);
    if (list.skipped_lines.size() > SUMMARY_LINES_SHOWN)
        summary += ", ...";
    return summary;
}
