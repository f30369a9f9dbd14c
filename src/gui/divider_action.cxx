#include "divider_action.h"

#include "browser_log.h"
#include "divider_window.h"
#include "held_set.h"
#include "lookup_action.h"

void show_divider_window() {
    show_set_in_force();
    divider_window->show();
    divider_vin->take_focus();
}

void button_divider_go() {
    request r;
    r.divider = true;
    const char* refused = read_divider_query(
        divider_vin->value(), divider_vout->value(), divider_tolerance->value(), divider_total_min->value(),
        divider_total_max->value(), divider_part_tolerance->value(), r.divider_inputs);
    if (refused) {
        central_log->add_line(refused);
        return;
    }
    run_in_log(r, nullptr, nullptr);
}
