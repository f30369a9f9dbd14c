/*
 * Spaces out the progress texts of a run and passes those sent to the script around the module,
 * which turns the C string into its own.
 */
#include "page_progress.h"

#include <emscripten/emscripten.h>

namespace {

// Module.onProgress is the worker script's (worker_answer.js).
EM_JS(void, post_progress_text, (const char* text), { Module['onProgress'](UTF8ToString(text)); });

} // namespace

bool progress_pace::due() {
    const double now = emscripten_get_now();
    if (now - posted_ms_ < PROGRESS_EVERY_MS)
        return false;
    posted_ms_ = now;
    return true;
}

void post_progress(const std::string& text) { post_progress_text(text.c_str()); }
