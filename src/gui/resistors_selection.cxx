#include "resistors_selection.h"

#include "browser_log.h"

int resistors_in_lookup = 2;

void select_resistors(int count) {
    if (count != 2 && count != 3)
        return;
    resistors_in_lookup = count;
    central_log->add_line(count == 3 ? "Setting to 3 Resistors..." : "Setting to 2 Resistors...");
}
