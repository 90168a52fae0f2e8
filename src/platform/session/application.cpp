/*
 * Catches any exception that escapes event delivery and shows it in an error box captioned with a
 * title taken from the executable's name; the event then counts as unhandled. The launch state is
 * read from the command line once, as the object is made.
 */
#include "platform/session/application.h"

#include "platform/session/launchstate.h"

#include <QFileInfo>
#include <QMessageBox>

#include <exception>

namespace platform {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), m_launchState(platform::launchState(argc, argv)) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
    return false;
}

QString Application::title() {
    QString name = QFileInfo(applicationFilePath()).fileName();
    // Cuts at the first full stop, or keeps the whole name when there is none: "EDITOR.bin"
    // becomes "EDITOR", then "Editor".
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

void Application::showError(const QString& what) {
    QMessageBox::critical(nullptr, title(), what);
}

} // namespace platform
