#include "log_folder.h"

#include "browser_log.h"
#include "settings.h"
#include "widgets.h"

#include <FL/Fl_File_Chooser.H>
#include <FL/filename.H>
#include <FL/fl_utf8.h>

namespace {

const char CHOOSER_TITLE[] = "Log Folder";

std::string working_folder() {
    char path[FL_PATH_MAX];
    return fl_getcwd(path, sizeof path) ? path : ".";
}

} // namespace

std::string log_folder() { return read_setting(SETTING_LOG_FOLDER); }

void set_log_folder(const std::string& folder) {
    write_setting(SETTING_LOG_FOLDER, folder);
    show_log_folder();
}

void choose_log_folder() {
    const std::string current = log_folder();
    take_log_folder(fl_dir_chooser(CHOOSER_TITLE, current.empty() ? nullptr : current.c_str(), 0));
}

void take_log_folder(const char* picked) {
    if (!picked || !*picked)
        return;
    std::string folder = picked;
    // The chooser may end a folder with a separator; the saved name shows the folder as typed.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // The chooser also returns files and names typed that do not exist; every save would then fail.
    if (!fl_filename_isdir(folder.c_str())) {
        central_log->add_line(("!Log folder: not a folder: " + folder).c_str());
        return;
    }
    set_log_folder(folder);
}

void show_log_folder() {
    const std::string folder = log_folder();
    log_folder_output->value(folder.empty() ? ("Working folder: " + working_folder()).c_str()
                                            : folder.c_str());
}
