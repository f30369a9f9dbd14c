#include "text_fields.h"

#include <FL/Fl.H>
#include <FL/Fl_Input_.H>

namespace {

bool is_control_key(int key) { return Fl::event_state(FL_CTRL) && Fl::event_key() == key; }

// The text field inside every decimal_field reads decimals: the toolkit's FL_FLOAT_INPUT.
bool comma_typed_into_decimal_field(int event) {
    if (event != FL_KEYBOARD || Fl::event_length() != 1 || Fl::event_text()[0] != ',')
        return false;
    const Fl_Input_* field = dynamic_cast<Fl_Input_*>(Fl::focus());
    return field && field->input_type() == FL_FLOAT_INPUT;
}

// Keys go straight to a value field's inner text field, whose filter drops a comma: the comma is
// handed on as a point before it gets there. Every other event is dispatched as usual.
int read_comma_as_point(int event, Fl_Window* window) {
    if (!comma_typed_into_decimal_field(event))
        return Fl::handle_(event, window);
    char* const typed = Fl::e_text;
    Fl::e_text = const_cast<char*>(".");
    const int taken = Fl::handle_(event, window);
    Fl::e_text = typed;
    return taken;
}

} // namespace

target_field::target_field(int x, int y, int w, int h, const char* label) : Fl_Input(x, y, w, h, label) {}

int target_field::handle(int event) {
    if (event == FL_KEYBOARD && is_control_key('i'))
        return 0; // not taken: the window then offers it to the menu as a shortcut
    return Fl_Input::handle(event);
}

decimal_field::decimal_field(int x, int y, int w, int h, const char* label)
    : Fl_Value_Input(x, y, w, h, label) {
    Fl::event_dispatch(read_comma_as_point);
}

int decimal_field::handle(int event) {
    switch (event) {
    case FL_PUSH:
    case FL_DRAG:
    case FL_RELEASE:
        return input.handle(event); // select text, as in any text field; never drag the value
    default:
        return Fl_Value_Input::handle(event);
    }
}
