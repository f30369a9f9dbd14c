#include "import_action.h"

#include "browser_log.h"
#include "import_file.h"
#include "lookup_action.h"
#include "widgets.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void look_up_in_main_window(const char* target_text, void*) {
    input_target->value(target_text);
    button_go(go_button);
}

// "File error." as it always was, then the path as the chooser gave it and the system's reason.
void report_file_error(const char* path, int error) {
    central_log->add_line("File error.");
    central_log->add_line((std::string(path) + ": " + std::strerror(error)).c_str());
}

} // namespace

void fc_callback(const char* path) {
    if (!path)
        return;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        report_file_error(path, errno);
        return;
    }
    errno = 0;
    if (read_import_file(file, look_up_in_main_window, nullptr) != 0)
        report_file_error(path, errno ? errno : EIO);
    std::fclose(file);
}
