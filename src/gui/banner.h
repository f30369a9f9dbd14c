// The start-up banner written into the log.
#pragma once

class browser_log;

// Writes the six-line start-up banner.
void log_header(browser_log* log);

// Writes the banner's "Time: ..." line for the current local time.
void log_date(browser_log* log);
