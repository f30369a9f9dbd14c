// What rescombo-cli's progress line says of a run: "importing 1200/3000 targets", "4 resistors 37%".
#pragma once

#include "run_watch.h"

#include <string>

std::string progress_text(const run_progress& now);
