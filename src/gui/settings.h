// The user's settings, kept between runs in the toolkit's per-user preferences (on Linux
// ~/.fltk/rescombo/rescombo.prefs). Every setting is a text under its key; an unset key reads
// as the empty text.
#pragma once

#include <string>

// The folder Save Log File writes into; empty: the working folder.
extern const char SETTING_LOG_FOLDER[];
// The parts file last read, where the parts file chooser starts.
extern const char SETTING_PARTS_FILE[];
// The decades the series cover, as LOWER-UPPER ("0.1-10M"); empty: the usual ones.
extern const char SETTING_SPAN[];

std::string read_setting(const char* key);

// Stores value under key at once; the empty text removes the key.
void write_setting(const char* key, const std::string& value);
