#include "lookup_query.h"

#include "number_text.h"

#include <utility>

lookup_query::lookup_query(milliohms target, std::string label, const typed_decimal& tolerance_percent,
                           const typed_decimal& voltage, bool series)
    : target(target), label(std::move(label)), tolerance_percent(tolerance_percent), voltage(voltage),
      volts(decimal_double(voltage)), series(series) {}
