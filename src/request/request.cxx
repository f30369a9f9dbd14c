/*
 * Parts on hand share one fixed default; an E-series code decides its own.
 */
#include "request.h"

typed_decimal default_tolerance_percent_of(const request& r) {
    return r.parts ? PARTS_DEFAULT_TOLERANCE_PERCENT : default_tolerance_percent(r.eseries_code);
}
