#include "settings.h"

#include <FL/Fl_Preferences.H>

#include <cstdlib>

const char SETTING_LOG_FOLDER[] = "log_folder";
const char SETTING_PARTS_FILE[] = "parts_file";
const char SETTING_SPAN[] = "span";

namespace {

const char VENDOR[] = "rescombo";
const char APPLICATION[] = "rescombo";

} // namespace

std::string read_setting(const char* key) {
    Fl_Preferences preferences(Fl_Preferences::USER, VENDOR, APPLICATION);
    // This form of get allocates the text, so a value of any length is read whole.
    char* text = nullptr;
    preferences.get(key, text, "");
    std::string value = text ? text : "";
    std::free(text);
    return value;
}

void write_setting(const char* key, const std::string& value) {
    Fl_Preferences preferences(Fl_Preferences::USER, VENDOR, APPLICATION);
    // An empty value stands for an unset one. The toolkit's deleteEntry would do as well, but in
    // FLTK 1.3 it drops the entry without freeing its texts.
    preferences.set(key, value.c_str());
    preferences.flush();
}
