// The main window's places and sizes, named once for the form, the tests and the scripts (which
// read MAIN_WINDOW_W and MAIN_WINDOW_H from this file). No toolkit header: plain numbers.
#pragma once

struct layout_box {
    int x, y, w, h;
};

constexpr int MAIN_WINDOW_W = 580;
constexpr int MAIN_WINDOW_H = 637;

constexpr layout_box MENU_BAR_BOX = {0, 0, MAIN_WINDOW_W, 25};
constexpr layout_box CONNECTION_BOX = {15, 55, 250, 45};
constexpr layout_box SERIES_BUTTON_BOX = {35, 65, 85, 25};
constexpr layout_box PARALLEL_BUTTON_BOX = {130, 65, 95, 25};
constexpr layout_box RESISTORS_BOX = {290, 65, 60, 30};
constexpr layout_box ESERIES_CHOICE_BOX = {390, 65, 160, 30};
constexpr layout_box TARGET_VALUE_BOX = {15, 145, 95, 30};
constexpr layout_box GO_BOX = {130, 145, 55, 30};
constexpr layout_box TOLERANCE_BOX = {215, 145, 80, 30};
constexpr layout_box VOLTAGE_BOX = {335, 145, 75, 30};
constexpr layout_box SAVE_BOX = {440, 145, 115, 30};
constexpr layout_box LOG_BOX = {15, 215, 550, 405};
// Long work's progress and its Stop, shown in the strip between the controls and the log's label
// while the work runs.
constexpr layout_box WORK_STRIP_BOX = {15, 178, 540, 20};
constexpr layout_box WORK_BAR_BOX = {15, 178, 415, 20};
constexpr layout_box STOP_BOX = {440, 178, 115, 20};
// Stretches in place of the log's right edge and its height (see make_window).
constexpr layout_box STRETCH_BOX = {LOG_BOX.x + LOG_BOX.w - 10, LOG_BOX.y, 10, LOG_BOX.h};
