#include "work_in_hand.h"

#include "callbacks.h"
#include "divider_window.h"
#include "fewest_window.h"
#include "forms.h"
#include "widgets.h"

#include <FL/Fl.H>

#include <cstdlib>
#include <vector>

namespace {

work_ending in_hand = {nullptr, nullptr};

// The controls that would change the set or start more work: Enter is the Go button's shortcut,
// the Parts File... item lives in the series choice, and the span's ends rebuild the set.
std::vector<Fl_Widget*> waiting_widgets() {
    return {go_button, button_series, button_parallel, choice_resistors,  choice_series,    tolerance,
            v_app,     divider_go,    fewest_run,      choice_span_lower, choice_span_upper};
}

// The menu items that start work, found by what they run so that new items may come before them.
Fl_Callback* const WAITING_MENU_ITEMS[] = {
    reinterpret_cast<Fl_Callback*>(cb_import_values),
    reinterpret_cast<Fl_Callback*>(cb_Fewest),
};

void set_controls_active(bool active) {
    for (Fl_Widget* widget : waiting_widgets())
        if (widget) {
            if (active)
                widget->activate();
            else
                widget->deactivate();
        }
    const int items = menu_->size();
    for (int i = 0; i < items; i++)
        for (Fl_Callback* callback : WAITING_MENU_ITEMS)
            if (menu_[i].callback() == callback) {
                if (active)
                    menu_[i].activate();
                else
                    menu_[i].deactivate();
            }
}

void show_strip(void*) {
    if (work_running())
        work_strip->show();
}

} // namespace

void begin_work(std::chrono::steady_clock::time_point started, work_ending ending) {
    in_hand = ending;
    work_bar->value(0);
    set_controls_active(false);
    const std::chrono::duration<double> shown_in =
        started + PROGRESS_SHOWN_AFTER - std::chrono::steady_clock::now();
    if (shown_in.count() <= 0)
        show_strip(nullptr);
    else
        Fl::add_timeout(shown_in.count(), show_strip);
}

void show_work_progress(const std::string& text, double fraction) {
    if (text != (work_bar->label() ? work_bar->label() : ""))
        work_bar->copy_label(text.c_str());
    work_bar->value(static_cast<float>(fraction));
}

void end_work() {
    Fl::remove_timeout(show_strip);
    in_hand = {nullptr, nullptr};
    work_strip->hide();
    work_bar->copy_label(nullptr);
    set_controls_active(true);
}

bool work_running() { return in_hand.stop != nullptr; }

void stop_work() {
    if (work_running())
        in_hand.stop();
}

void end_program() {
    if (work_running())
        in_hand.abandon();
    std::exit(0);
}
