// The log panel's browser: the vertical scroll bar always shown, the horizontal one only while a
// line is wider than the panel.
#pragma once

#include <FL/Fl_Browser.H>

class log_browser : public Fl_Browser {
public:
    log_browser(int x, int y, int w, int h, const char* label);

protected:
    void draw() override;
};
