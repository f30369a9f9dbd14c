// Where a run's report goes, line by line: standard output, the window's log, the page's text.
#pragma once

class report_sink {
public:
    virtual ~report_sink() = default;
    // One line, without its line end.
    virtual void put_line(const char* line) = 0;
    // Around each report (one target's, or the divider's), so that a sink can tell whole reports
    // apart: the window counts those that no longer fit its log.
    virtual void begin_report() {}
    virtual void end_report() {}
    // A line about what was read rather than a report (what a bill of materials held), for where a
    // person sees it and not the reports: a command line's standard error.
    virtual void put_note(const char*) {}
    // The same report's CSV rows, beside its text, for a sink that offers both from one run (the web
    // page, whose search for the fewest values may take seconds): only that search writes them.
    virtual void put_csv_line(const char*) {}

    // The core's report writers take a function and its context: this one hands each line to the
    // sink given as context.
    static void forward(const char* line, void* sink) { static_cast<report_sink*>(sink)->put_line(line); }
};
