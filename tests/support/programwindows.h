#pragma once

// The program's windows as its main block builds them, the main window shown
// and active. The window fixtures of both test frameworks hold one: Windows
// (windows.h, GoogleTest) and ShownFormTest (shownform.h, QtTest).

#include "app/Unit1.h"
#include "app/Unit2.h"

#include <memory>

class ProgramWindows {
public:
    ProgramWindows() = default;
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;
    ~ProgramWindows() { close(); }

    // Builds the main window, and the about window too if `withAbout`, and
    // shows the main one; false if it never became the active window.
    [[nodiscard]] bool open(bool withAbout);
    void close();

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
};
