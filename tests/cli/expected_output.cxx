#include "expected_output.h"

#include "combination_table.h"
#include "import_file.h"
#include "lookup_report.h"
#include "preferred_values.h"

#include <cstdio>

namespace {

void append_line(const char* line, void* context) {
    std::string& text = *static_cast<std::string*>(context);
    text += line;
    text += '\n';
}

struct report_context {
    const lookup_settings& settings;
    std::string text;
};

void append_report(const char* target_text, void* context) {
    report_context& report = *static_cast<report_context*>(context);
    write_lookup_report(target_text, report.settings.tolerance, report.settings.voltage,
                        report.settings.series, append_line, &report.text);
}

void use_table(const lookup_settings& settings) {
    res_create_set(settings.series_code);
    res_create_current_combos(settings.series ? 1 : 0);
}

} // namespace

const lookup_settings WINDOW_START_UP = {SERIES_E24, true, 1, 3.3};

std::string expected_text(const lookup_settings& settings, const std::vector<std::string>& target_texts) {
    use_table(settings);
    report_context report{settings, ""};
    for (const std::string& target_text : target_texts)
        append_report(target_text.c_str(), &report);
    return report.text;
}

std::string expected_import_text(const lookup_settings& settings, const std::string& path) {
    use_table(settings);
    report_context report{settings, ""};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return "cannot open " + path;
    read_import_file(file, append_report, &report);
    std::fclose(file);
    return report.text;
}
