/*
 * Turns the page's settings into the set that a run works on: a parts list goes before any series,
 * and each refusal leaves its message for the page through refuse.
 */
#include "page_set.h"

#include "page_settings.h"
#include "parts_file.h"
#include "preferred_values.h"
#include "span_text.h"

#include <cstdint>
#include <string>
#include <vector>

bool use_page_set(request& r, held_set& set) {
    std::string error;
    const std::string* parts = setting("parts");
    r.parts = parts != nullptr;
    if (!parts) {
        const std::string* name = setting("e");
        // A name that gives 0 is refused below; without a name, the request's own default code
        // stands.
        r.eseries_code = name ? eseries_code_by_name(name->c_str()) : request().eseries_code;
        if (!r.eseries_code)
            return refuse(refusal("Series", *name, "is not a series offered"));
        if (!read_setting("span", "Span", DEFAULT_SPAN, decades_span, r.span))
            return false;
        return hold_eseries(set, r.eseries_code, r.span, &error) || refuse(error);
    }
    r.parts_path = "parts";
    std::vector<std::int64_t> milliohms;
    if (!read_parts_text("parts", parts->data(), parts->size(), milliohms, error))
        return refuse(error);
    return hold_parts(set, milliohms, r.parts_path, &error) || refuse(error);
}
