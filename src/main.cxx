#include "main.h"

#include "browser_log.h"
#include "button_callbacks.h"
#include "pc_gui.h"
#include "resistor_calc.h"

#include <FL/Fl.H>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

// ---- Banner ----

void log_header(browser_log* log) {
    const char rule[] = "-----------------------------------";
    char version_line[64];
    std::snprintf(version_line, sizeof version_line, "Version %s", VERSION_TEXT);
    log->add_line(rule);
    log->add_line("Resistor Combination Values Program");
    log->add_line(version_line);
    log_date(log);
    log->add_line("GPL Version 2.0");
    log->add_line(rule);
}

void log_date(browser_log* log) {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char line[64];
    // asctime's text ends in a newline, which the 24 characters leave out.
    std::snprintf(line, sizeof line, "Time: %.24s", local ? std::asctime(local) : "unknown");
    log->add_line(line);
}

// ---- Import ----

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

void look_up_in_main_window(const char* target_text, void*) {
    input_target->value(target_text);
    button_go(go_button);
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

void fc_callback(const char* path) {
    if (!path)
        return;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        central_log->add_line("File error.");
        return;
    }
    if (read_import_file(file, look_up_in_main_window, nullptr) != 0)
        central_log->add_line("File error.");
    std::fclose(file);
}

// ---- Entry point ----

// The test programs link this module without its entry point.
#ifndef RESCOMBO_NO_ENTRY_POINT
int main() {
#ifdef SIGXFSZ
    // Past the process's file-size limit a write must fail like one to a full disk, so that the
    // save reports it in the log; by default the signal would end the program, log and all.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    main_window = make_window();
    about_window = make_about_window();
    config_window = make_config_window();
    Fl::scheme(nullptr);
    main_log->has_scrollbar(Fl_Browser_::VERTICAL_ALWAYS);
    central_log = new browser_log;
    central_log->initialize(main_log);
    log_header(central_log);
    main_window->show();
    res_create_set(SERIES_E24);
    res_create_current_combos(button_series->value());
    input_target->take_focus();
    Fl::lock();
    Fl::run();
    return 0;
}
#endif
