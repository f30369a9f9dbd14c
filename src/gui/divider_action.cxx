#include "divider_action.h"

#include "browser_log.h"
#include "combination_table.h"
#include "divider_fields.h"
#include "divider_report.h"
#include "divider_window.h"
#include "held_set.h"
#include "typed_fields.h"

namespace {

void append_to_central_log(const char* line, void*) { central_log->add_line(line); }

} // namespace

void show_divider_window() {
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
    divider_query query;
    field_refusal refused;
    if (!read_divider_fields(texts, names, &query, &refused)) {
        central_log->add_line(window_refusal(refused.field.c_str(), refused.rule, refused.text).c_str());
        return;
    }
    const std::vector<std::int32_t> members = res_set_members();
    write_divider_report(query, members.data(), static_cast<int>(members.size()), DEFAULT_RESULT_LIMIT,
                         append_to_central_log, nullptr);
    announce_log_full();
}
