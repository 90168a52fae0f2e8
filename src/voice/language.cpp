/*
 * Loads one language's compiled-in catalogue at construction. install() puts it into the
 * application and sets the layout direction, and the destructor undoes both after a successful
 * install.
 */
#include "voice/language.h"

#include "core/uilanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace voice {

namespace {

// The window's title is the program's name.
constexpr const char* kTitleContext = "voice::VoiceWindow";
// Looked up under the window's context, so one catalogue entry serves both the title and
// programName().
constexpr const char* kTitle = "QIRAZO voice";

} // namespace

Language::Language(std::string language) : code_(std::move(language)) {
    // English needs no catalogue. Any other code counts as loaded only if its file loads and holds
    // entries.
    loaded_ =
        code_ == "en" ||
        (translator_.load(
             QStringLiteral(":/i18n/qirazo-voice_%1.qm").arg(QString::fromStdString(code_))) &&
         !translator_.isEmpty());
}

Language::~Language() {
    // At the program's end the application object is gone already.
    if (!installed_ || QCoreApplication::instance() == nullptr)
        return;
    QCoreApplication::removeTranslator(&translator_);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

std::string Language::programName() const {
    // The translator is asked directly because no application exists yet; an empty answer falls
    // back to the English title.
    const QString name = translator_.translate(kTitleContext, kTitle);
    return name.isEmpty() ? kTitle : name.toStdString();
}

void Language::install() {
    // When nothing needs installing, installed_ is still set, so the destructor restores the
    // direction.
    if (loaded_ && code_ != "en")
        installed_ = QCoreApplication::installTranslator(&translator_);
    else
        installed_ = true;
    QGuiApplication::setLayoutDirection(core::rightToLeft(code_) ? Qt::RightToLeft
                                                                 : Qt::LeftToRight);
}

} // namespace voice
