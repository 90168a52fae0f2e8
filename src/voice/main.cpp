// The voice recorder: a parent or teacher records the letters in their own
// voice, which the program then plays in place of the shipped recordings.

#include "core/programname.h"
#include "core/uilanguage.h"
#include "platform/session/displayneeded.h"
#include "platform/session/platformchoice.h"
#include "voice/language.h"
#include "voice/voicewindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    // In the user's language, from the first line it may print.
    voice::Language language(core::uiLanguage(core::localeVariablesFromEnvironment()));
    platform::DisplayNeeded displayNeeded(language.programName());
    // The way to the screen the program takes too (Xwayland under GNOME, X
    // alone where the compositor named is not there).
    platform::choosePlatform();
    QApplication app(argc, argv);
    displayNeeded.opened();
    language.install();
    // Ties the window to its own menu entry and icon in task bars and docks.
    QGuiApplication::setDesktopFileName(QStringLiteral(QIRAZO_VOICE_APP_ID));
    QCoreApplication::setApplicationName(QStringLiteral(QIRAZO_VOICE_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(core::kAppId)));
    voice::VoiceWindow window;
    window.show();
    return app.exec();
}
