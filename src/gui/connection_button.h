// The SERIES and PARALLEL buttons: plain light buttons whose callbacks set the pair's lights.
#pragma once

#include <FL/Fl_Light_Button.H>

class connection_button : public Fl_Light_Button {
public:
    connection_button(int x, int y, int w, int h, const char* label);
    int handle(int event) override;
};
