/*
 * Gathers an import file's targets through a callback whose context pointer carries the list being
 * filled.
 */
#include "target_list.h"

namespace {

void take_target(long ohms, const char* label, void* context) {
    static_cast<target_list*>(context)->targets.push_back({label, ohms});
}

} // namespace

int read_target_list(std::FILE* file, target_list& list) {
    return read_import_file(file, take_target, &list, list.summary);
}
