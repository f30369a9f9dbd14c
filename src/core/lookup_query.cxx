#include "lookup_query.h"

#include "target_text.h"

lookup_query query_from_text(const char* target_text, double tolerance_percent, double voltage, bool series) {
    char label[LABEL_MAX + 1];
    scan_label(target_text, label, LABEL_MAX);
    return {scan_target(target_text), label, tolerance_percent, voltage, series};
}
