// The one piece of long work the window runs at a time: a lookup, an import, a divider query or a
// fewest-values search. While it runs, the controls that would change the set or start more work
// are inactive; from 0.2 s after it began, a progress bar with a line of text and a Stop button
// show where it stands. Shorter work shows nothing new.
#pragma once

#include <chrono>
#include <string>

// How long work runs before its progress is shown.
const std::chrono::milliseconds PROGRESS_SHOWN_AFTER(200);

// What the window does to the work in hand: stop asks it to end, leaving its finished reports to
// come; abandon ends it at once with nothing more read, as the program is closing.
struct work_ending {
    void (*stop)();
    void (*abandon)();
};

// Marks work as running from started on.
void begin_work(std::chrono::steady_clock::time_point started, work_ending ending);

// The progress bar's text and how far it is filled (0 to 1); shown once the work has run long enough.
void show_work_progress(const std::string& text, double fraction);

// Hides the progress and makes the controls active again.
void end_work();

bool work_running();

// Asks the work in hand to end, as Stop and Escape do; nothing when no work runs.
void stop_work();

// Ends the program with exit status 0, the work in hand first.
[[noreturn]] void end_program();
