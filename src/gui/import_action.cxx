#include "import_action.h"

#include "browser_log.h"
#include "import_file.h"
#include "lookup_action.h"
#include "widgets.h"

#include <cstdio>

namespace {

void look_up_in_main_window(const char* target_text, void*) {
    input_target->value(target_text);
    button_go(go_button);
}

} // namespace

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
