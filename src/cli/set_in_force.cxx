/*
 * Puts the requested set in force for the rest of the run, either straight from a series code or
 * by reading a parts file, holding its values and then creating the set from them.
 */
#include "set_in_force.h"

#include "combination_table.h"
#include "parts_file.h"
#include "standard_output.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

bool use_requested_set(const lookup_request& request) {
    if (!request.parts)
        return res_create_set(request.series_code) == 0;
    std::vector<std::int32_t> tenths;
    std::string error;
    if (!read_parts_file(request.parts_path.c_str(), tenths, error)) {
        std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, error.c_str());
        return false;
    }
    // The parts must be held first; if that fails, the set is not created.
    return res_hold_parts(tenths.data(), static_cast<int>(tenths.size())) == 0 &&
           res_create_set(SERIES_PARTS) == 0;
}
