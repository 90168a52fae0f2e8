// The main block: build both windows, show the main one, run until it closes.

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "core/programname.h"
#include "platform/controls/accessiblecontrols.h"
#include "platform/menus/accessible.h"
#include "platform/session/application.h"
#include "platform/session/displayneeded.h"
#include "platform/session/fonts.h"
#include "platform/session/fontwarmup.h"
#include "platform/session/platformchoice.h"
#include "platform/sound/playbackgate.h"
#include "platform/sound/soundmodule.h"

#include <QTimer>

#include <memory>

int main(int argc, char** argv) {
    platform::FontWarmup fontWarmup;
    platform::DisplayNeeded displayNeeded;
    platform::choosePlatform();
    platform::Application app(argc, argv);
    displayNeeded.opened();
    // The name of the menu entry: a task bar or dock ties the window to the
    // entry and its icon through it (the window class on X11, the app id on
    // Wayland; the class is taken from the application name).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(core::kAppId));
    QCoreApplication::setApplicationName(QString::fromLatin1(core::kAppId));
    fontWarmup.finish();
    platform::installFontSubstitutes();
    platform::installControlAccessibility();
    platform::installMenuAccessibility();

    auto form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    auto form2 = std::make_unique<TForm2>();
    Form2 = form2.get();

    switch (app.launchState()) {
    case Qt::WindowMaximized:
        Form1->showMaximized();
        break;
    case Qt::WindowMinimized:
        Form1->showMinimized();
        break;
    default:
        Form1->show();
    }
    // The first press must not wait for the sound module and the sound
    // server: make them ready on a thread of their own once the window is up.
    QTimer::singleShot(50, [] { platform::prepareSoundInBackground(); });
    const int rc = app.exec();
    Form2 = nullptr;
    Form1 = nullptr;
    return rc;
}
