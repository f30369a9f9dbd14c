/*
 * Opens the Voltage Divider window and carries out its Go: the fields are gathered as text,
 * checked into a request, and either refused with one log line or handed to run_in_log().
 */
#include "divider_action.h"

#include "browser_log.h"
#include "divider_fields.h"
#include "divider_window.h"
#include "held_set.h"
#include "lookup_action.h"
#include "typed_fields.h"

void show_divider_window() {
    // Named on every opening, since the set can be changed in the main window meanwhile.
    show_set_in_force();
    divider_window->show();
    divider_vin->take_focus();
}

void button_divider_go() {
    // The fields' names as their labels show them.
    static const divider_texts names = {"Vin",       "Vout",      "Tolerance%",
                                        "Total min", "Total max", "Part tolerance%"};
    const divider_texts texts = {shown_text(divider_vin),       shown_text(divider_vout),
                                 shown_text(divider_tolerance), divider_total_min->value(),
                                 divider_total_max->value(),    shown_text(divider_part_tolerance)};
    request r;
    r.divider = true;
    field_refusal refused;
    if (!read_divider_fields(texts, names, &r.divider_inputs, &refused)) {
        // The first refusal ends the run, so no half-filled request goes further.
        central_log->add_line(window_refusal(refused.field.c_str(), refused.rule, refused.text).c_str());
        return;
    }
    run_in_log(r, say_if_stopped);
}
