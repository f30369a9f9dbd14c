#include "typed_fields.h"

#include "number_text.h"
#include "target_value.h"
#include "widgets.h"

#include <FL/Fl_Value_Input.H>

namespace {

// The refused text is shown up to this many bytes, so that a pasted paragraph stays one short line.
const std::size_t SHOWN_TEXT_MAX = 20;

bool read_field(const char* name, const Fl_Value_Input* field, typed_decimal* value, std::string* error) {
    const std::string text = shown_text(field);
    std::string rule;
    if (read_number_at_least_0(text, value, &rule))
        return true;
    if (error)
        *error = window_refusal(name, rule, text);
    return false;
}

} // namespace

std::string window_refusal(const char* field, const std::string& rule, const std::string& text) {
    if (is_blank_text(text))
        return std::string("!") + field + ": empty.";
    return std::string("!") + field + ": " + rule + ": " + printable_cut(text, SHOWN_TEXT_MAX);
}

std::string shown_text(const Fl_Value_Input* field) { return field->input.value(); }

void show_value(Fl_Value_Input* field, double value) {
    field->value(value);
    char text[128]; // the toolkit's own size for a valuator's text
    field->format(text);
    field->input.value(text);
}

bool read_lookup_fields(lookup_fields* fields, std::string* error) {
    return read_field("Tolerance%", tolerance, &fields->tolerance_percent, error) &&
           read_field("Voltage", v_app, &fields->voltage, error);
}
