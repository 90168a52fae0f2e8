#pragma once

// The recorder in its user's language: English, French or Arabic, as
// core::uiLanguage chooses from the locale variables. The catalogues are
// compiled in (src/voice/translations, :/i18n/qirazo-voice_<lang>.qm). Under
// Arabic the whole application is laid out right to left. Text stays in the
// desktop's face; where that has no Arabic, fontconfig falls back to one
// that has (Amiri, which the package depends on, at least).

#include <QString>
#include <QTranslator>

#include <string>

namespace voice {

class Language {
public:
    // Loads the catalogue of `language` ("en", "fr" or "ar"); no application
    // object is needed yet.
    explicit Language(std::string language);
    // Takes the catalogue out of the application again, and the direction
    // back to left to right.
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    const std::string& code() const { return code_; }
    // False when the language is a translated one and its catalogue is
    // missing or empty (the recorder then speaks English).
    bool loaded() const { return loaded_; }
    // The recorder's name in this language, for the line printed without a
    // display, before the application object exists.
    std::string programName() const;
    // Puts the catalogue into the application and sets its layout direction.
    void install();

private:
    std::string code_;
    QTranslator translator_;
    bool loaded_ = false;
    bool installed_ = false;
};

} // namespace voice
