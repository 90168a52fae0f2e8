/*
 * Creates the program's windows, owns them here and exposes them through Form1 and Form2; close()
 * clears those pointers before destroying the windows, form2 first.
 */
#include "support/programwindows.h"

#include <QTest>

bool ProgramWindows::open(bool withAbout) {
    form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    if (withAbout) {
        form2 = std::make_unique<TForm2>();
        Form2 = form2.get();
    }
    Form1->show();
    Form1->activateWindow();
    return QTest::qWaitForWindowActive(Form1);
}

void ProgramWindows::close() {
    Form2 = nullptr;
    Form1 = nullptr;
    form2.reset();
    form1.reset();
}
