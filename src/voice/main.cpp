// The voice recorder: a parent or teacher records the letters in their own
// voice, which the program then plays in place of the shipped recordings.

#include "core/programname.h"
#include "voice/voicewindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Ties the window to its own menu entry and icon in task bars and docks.
    QGuiApplication::setDesktopFileName(QStringLiteral(QIRAZO_VOICE_APP_ID));
    QCoreApplication::setApplicationName(QStringLiteral(QIRAZO_VOICE_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(core::kAppId)));
    voice::VoiceWindow window;
    window.show();
    return app.exec();
}
