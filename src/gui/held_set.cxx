/*
 * Keeps which set is in force and shows it in the controls. hold_set stores first and then calls
 * show_set_in_force, which repaints both controls from the stored values.
 */
#include "held_set.h"

#include "combination_table.h"
#include "divider_window.h"
#include "preferred_values.h"
#include "span_selection.h"
#include "span_text.h"
#include "widgets.h"

#include <iterator>

int last_selected_series = SERIES_E24;

namespace {

// The name of the parts file held, without its folder.
std::string held_parts_name;

// The sets in the order of the series choice's items.
const int CHOICE_ITEMS[] = {SERIES_E24, SERIES_E24_E96, SERIES_E6,   SERIES_E12,
                            SERIES_E48, SERIES_E96,     SERIES_E192, PARTS_SET_CODE};

} // namespace

void hold_set(int code, const std::string& parts_name) {
    last_selected_series = code;
    // Choosing a series leaves the old parts name in place; it is read only while the code is
    // PARTS_SET_CODE.
    if (code == PARTS_SET_CODE)
        held_parts_name = parts_name;
    show_set_in_force();
}

std::string set_in_force_name() {
    if (last_selected_series == PARTS_SET_CODE)
        return held_parts_name;
    const std::string name = eseries_name(last_selected_series);
    return span_in_force() == DEFAULT_SPAN ? name : name + " " + span_text(span_in_force());
}

void show_set_in_force() {
    // The choice is set by position, so the code is looked up: SERIES_E24_E96 selects item 1. An
    // unlisted code leaves the choice unchanged.
    if (choice_series)
        for (std::size_t item = 0; item < std::size(CHOICE_ITEMS); item++)
            if (CHOICE_ITEMS[item] == last_selected_series)
                choice_series->value(static_cast<int>(item));
    if (divider_set)
        divider_set->copy_label(("Set: " + set_in_force_name()).c_str());
}
