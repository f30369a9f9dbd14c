#include "log_browser.h"

log_browser::log_browser(int x, int y, int w, int h, const char* label) : Fl_Browser(x, y, w, h, label) {}

// The toolkit can show the vertical bar always and the horizontal one on demand only together
// (one "always" bit serves both), so the mode is switched here. The width of the widest line is
// what the browser has measured while drawing lines, so appending a line costs no measurement.
void log_browser::draw() {
    Fl_Browser::draw();
    int x, y, w, h;
    bbox(x, y, w, h);
    const uchar wanted = full_width() > w ? BOTH_ALWAYS : VERTICAL_ALWAYS;
    if (has_scrollbar() == wanted)
        return;
    // A log that showed its newest line keeps showing it above the bar that now comes or goes.
    const bool at_end = position() >= full_height() - h;
    has_scrollbar(wanted);
    damage(FL_DAMAGE_ALL);
    Fl_Browser::draw();
    if (at_end) {
        bbox(x, y, w, h);
        position(full_height() - h);
        damage(FL_DAMAGE_ALL);
        Fl_Browser::draw();
    }
}
