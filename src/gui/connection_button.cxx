#include "connection_button.h"

#include <FL/Fl.H>

namespace {

const int MODIFIERS = FL_SHIFT | FL_CTRL | FL_ALT | FL_META;

} // namespace

connection_button::connection_button(int x, int y, int w, int h, const char* label)
    : Fl_Light_Button(x, y, w, h, label) {}

// Pressed from the keyboard, the toolkit lights a plain button for a moment and puts it out
// again 0.15 s after the callback, which would undo the light the callback has just set. A key
// press therefore runs the callback alone, exactly as a click's release does.
int connection_button::handle(int event) {
    const bool space = event == FL_KEYBOARD && Fl::focus() == this && Fl::event_key() == ' ' &&
                       !(Fl::event_state() & MODIFIERS);
    const bool by_shortcut =
        event == FL_SHORTCUT && (shortcut() ? Fl::test_shortcut(shortcut()) : test_shortcut());
    if ((space || by_shortcut) && active_r() && visible_r()) {
        set_changed();
        do_callback();
        return 1;
    }
    return Fl_Light_Button::handle(event);
}
