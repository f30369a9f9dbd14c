// A test fixture for the in-process GUI tests: the program's windows built once per test program,
// and before every test the main window's controls, the table in force and the log put back to
// their start-up state, so that no test depends on what another one left behind.
#pragma once

#include "browser_log.h"
#include "combination_table.h"
#include "forms.h"
#include "program_window.h"
#include "resistors_selection.h"
#include "set_selection.h"

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Group.H>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The first widget of class T among the children of group (not descending).
template <typename T> T* first_child_of_class(Fl_Group* group) {
    for (int i = 0; i < group->children(); i++)
        if (T* found = dynamic_cast<T*>(group->child(i)))
            return found;
    return nullptr;
}

// The "Preferred Series Values" choice.
inline Fl_Choice* eseries_choice() { return choice_series; }

// Types text into a value field and leaves it, as the user does before pressing Go.
inline void type_into(Fl_Value_Input* field, const char* text) {
    field->input.value(text);
    field->input.do_callback();
}

// Every line of the log, oldest first.
inline std::vector<std::string> log_lines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= main_log->size(); i++)
        lines.push_back(main_log->text(i));
    return lines;
}

// Lines first to the end of the log (first counted from 0, as log_lines() indexes them).
inline std::vector<std::string> log_lines_from(std::size_t first) {
    const std::vector<std::string> all = log_lines();
    if (first >= all.size())
        return {};
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
}

class main_window_test : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!main_window)
            build_program_windows();
    }

    // A new log object over the same browser starts as start-up left it: bound and empty.
    static void start_with_empty_log() {
        delete central_log;
        central_log = new browser_log;
        central_log->initialize(main_log);
    }

    // The controls, the series and the table as start-up leaves them, with an empty log.
    static void restore_start_up_state() {
        start_with_empty_log();

        input_target->value("1200");
        tolerance->value(1);
        v_app->value(3.3);
        // A value left unchanged keeps whatever text was typed over it.
        tolerance->input.value("1.00");
        v_app->input.value("3.3");
        button_series->value(1);
        button_parallel->value(0);
        eseries_choice()->value(0);
        choice_resistors->value(0);
        resistors_in_lookup = 2;
        last_selected_series = SERIES_E24;
        res_create_set(SERIES_E24);
        res_create_current_combos(1);
        Fl::focus(nullptr);
        settle();
    }

    void SetUp() override { restore_start_up_state(); }
};
