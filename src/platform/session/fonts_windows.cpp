#include "platform/session/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <windows.h>

namespace platform {
namespace {

// The face Windows itself uses for message boxes and dialogs (Segoe UI on
// Windows 10 and 11). "MS Sans Serif" is a bitmap face there, in a few sizes
// and without Arabic.
QString systemSans() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return QString::fromWCharArray(metrics.lfMessageFont.lfFaceName);
    return QStringLiteral("Segoe UI");
}

// Amiri comes with the program, in its folder's fonts/ folder, for a system
// without "Simplified Arabic" (which comes with Office and Arabic editions).
// Loaded for this process only: nothing is installed on the system.
void loadOwnArabicFonts() {
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

} // namespace

void installFontSubstitutes() {
    const QString arabic = QStringLiteral("Simplified Arabic");
    if (!QFontDatabase::hasFamily(arabic)) {
        loadOwnArabicFonts();
        QFont::insertSubstitution(arabic, QStringLiteral("Amiri"));
    }
    QGuiApplication::setFont(makeFont(QStringLiteral("MS Sans Serif"), 11));
}

QFont makeFont(const QString& family, int pixelHeight, bool bold) {
    static const QString sans = systemSans();
    QFont f(family == QLatin1String("MS Sans Serif") ? sans : family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

} // namespace platform
