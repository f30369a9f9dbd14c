/*
 * Choosing a count stores it in resistors_in_lookup and logs one line; a count outside the choices
 * leaves both alone.
 */
#include "resistors_selection.h"

#include "best_report.h"
#include "browser_log.h"

int resistors_in_lookup = 2;

void select_resistors(int count) {
    static const char* const SETTING_TEXTS[] = {"Setting to 2 Resistors...", "Setting to 3 Resistors...",
                                                "Setting to 4 Resistors..."};
    if (count == BEST_RESISTOR_COUNT) {
        resistors_in_lookup = count;
        central_log->add_line("Setting to Best...");
        return;
    }
    if (count < 2 || count > 4)
        return;
    // Here count is 2 to 4, so count - 2 stays inside SETTING_TEXTS: 3 gives entry 1.
    resistors_in_lookup = count;
    central_log->add_line(SETTING_TEXTS[count - 2]);
}
