/*
 * Keeps the settings and the last output for the whole module: the page sets its pairs, starts a
 * run, then reads the results.
 */
#include "page_settings.h"

#include <emscripten/emscripten.h>

#include <map>

run_output output;

namespace {

std::map<std::string, std::string> settings;

} // namespace

const std::string* setting(const char* key) {
    const auto found = settings.find(key);
    return found == settings.end() || found->second.empty() ? nullptr : &found->second;
}

bool refuse(const std::string& message) {
    output.message = message;
    return false;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_clear() { settings.clear(); }
EMSCRIPTEN_KEEPALIVE void web_set(const char* key, const char* value) { settings[key] = value; }
// The pointer leads into output, so it holds only until a run replaces that text.
EMSCRIPTEN_KEEPALIVE const char* web_text() { return output.text.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* web_csv() { return output.csv.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* web_message() { return output.message.c_str(); }
}
