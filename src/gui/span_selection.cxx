/*
 * Keeps the span of the series in step with the table, the settings and the panel's two choices.
 * Picked and saved spans are both read from text by read_span and meet in select_span, which has
 * the table rebuilt first and calls keep_span only once that succeeded. A refused span therefore
 * never reaches held_span or the settings.
 */
#include "span_selection.h"

#include "browser_log.h"
#include "combination_table.h"
#include "held_set.h"
#include "set_selection.h"
#include "settings.h"
#include "span_text.h"
#include "target_value.h"
#include "widgets.h"

#include <string>

namespace {

value_span held_span = DEFAULT_SPAN;

// A kept text is shown in a refusal only this far: the settings file may hold anything.
const std::size_t KEPT_TEXT_SHOWN = 40;

void keep_span(value_span span) {
    // Set before the show calls, as show_span reads held_span.
    held_span = span;
    write_setting(SETTING_SPAN, span_text(span));
    show_span();
    show_set_in_force();
}

// The item of a choice whose label is word.
void show_word(Fl_Choice* choice, const std::string& word) {
    // find_index gives -1 for a label the choice lacks, and the item shown then stays.
    const int item = choice->find_index(word.c_str());
    if (item >= 0)
        choice->value(item);
}

} // namespace

value_span span_in_force() { return held_span; }

void select_span(value_span span) {
    if (span == held_span)
        return;
    if (last_selected_series == PARTS_SET_CODE) {
        // Parts do not depend on the span, so it is kept for the next series without a rebuild.
        central_log->add_line(
            ("Series values " + span_text(span) + ": " + set_in_force_name() + " stays in force").c_str());
    } else if (!select_eseries_over(last_selected_series, span)) {
        // Puts the choices back to held_span, which the refusal left unchanged.
        show_span();
        return;
    }
    keep_span(span);
}

void pick_span() {
    value_span span;
    if (read_span(std::string(choice_span_lower->text()) + "-" + choice_span_upper->text(), &span, nullptr))
        select_span(span);
}

void select_saved_span() {
    const std::string saved = read_setting(SETTING_SPAN);
    if (saved.empty())
        return;
    value_span span;
    std::string rule;
    if (!read_span(saved, &span, &rule)) {
        central_log->add_line(("!Span: " + rule + ": " + printable_cut(saved, KEPT_TEXT_SHOWN)).c_str());
        return;
    }
    select_span(span);
}

void show_span() {
    const std::string text = span_text(held_span);
    // "0.1-10M" splits into "0.1" for the lower choice and "10M" for the upper.
    const std::size_t dash = text.find('-');
    if (choice_span_lower)
        show_word(choice_span_lower, text.substr(0, dash));
    if (choice_span_upper)
        show_word(choice_span_upper, text.substr(dash + 1));
}
