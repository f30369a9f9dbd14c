/*
 * Turns a picked path into the set in force: the file is read, its values go to select_parts, and
 * the path is remembered only after both succeed.
 */
#include "parts_file_action.h"

#include "browser_log.h"
#include "parts_file.h"
#include "set_selection.h"
#include "settings.h"

#include <FL/Fl_File_Chooser.H>

#include <cstdint>
#include <string>
#include <vector>

bool select_parts_file(const char* path) {
    std::vector<std::int64_t> milliohms;
    std::string error;
    const bool read = path && read_parts_file(path, milliohms, error);
    if (path && !read) {
        central_log->add_line("File error.");
        central_log->add_line(error.c_str());
    }
    if (!read || !select_parts(milliohms, path)) {
        // Puts the series choice back on the set still held; a null path gets here without any log
        // line.
        show_set_in_force();
        return false;
    }
    write_setting(SETTING_PARTS_FILE, path);
    return true;
}

bool choose_parts_file() {
    const std::string last = read_setting(SETTING_PARTS_FILE);
    return select_parts_file(
        fl_file_chooser("Parts File", "text (*.txt)\t", last.empty() ? nullptr : last.c_str(), 0));
}
