#include "text_fields.h"

#include <FL/Fl.H>

namespace {

bool is_control_key(int key) { return Fl::event_state(FL_CTRL) && Fl::event_key() == key; }

} // namespace

target_field::target_field(int x, int y, int w, int h, const char* label) : Fl_Input(x, y, w, h, label) {}

int target_field::handle(int event) {
    if (event == FL_KEYBOARD && is_control_key('i'))
        return 0; // not taken: the window then offers it to the menu as a shortcut
    return Fl_Input::handle(event);
}

decimal_field::decimal_field(int x, int y, int w, int h, const char* label)
    : Fl_Value_Input(x, y, w, h, label) {}

int decimal_field::handle(int event) {
    switch (event) {
    case FL_KEYBOARD:
        if (Fl::event_length() == 1 && Fl::event_text()[0] == ',') {
            // Typed as a point, so that the field's own reading takes it as one.
            char* const typed = Fl::e_text;
            Fl::e_text = const_cast<char*>(".");
            const int taken = Fl_Value_Input::handle(event);
            Fl::e_text = typed;
            return taken;
        }
        return Fl_Value_Input::handle(event);
    case FL_PUSH:
    case FL_DRAG:
    case FL_RELEASE:
        return input.handle(event);
    default:
        return Fl_Value_Input::handle(event);
    }
}
