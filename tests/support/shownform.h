#pragma once

// A main window on screen with the fake sound device behind it, made anew for
// every test function.

#include "platform/fonts.h"
#include "support/fakeplayer.h"
#include "support/programwindows.h"

#include <QtTest>

#include <memory>

class ShownFormTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<FakePlayer> player;
    ProgramWindows windows;
    TForm1* form = nullptr;

    void openForm() {
        platform::installFontSubstitutes();
        player = std::make_unique<FakePlayer>();
        const bool active = windows.open(false);
        form = windows.form1.get();
        QVERIFY(active);
    }
    void closeForm() {
        windows.close();
        form = nullptr;
        player.reset();
    }
};
