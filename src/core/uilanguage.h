#pragma once

// Which language the recorder (and the line the programs print when there is
// no display) speaks, chosen from the locale variables as gettext chooses a
// catalog:
//
// - the locale of messages is the first non-empty of LC_ALL, LC_MESSAGES and
//   LANG; unset, "C", "POSIX" or "C.<codeset>" mean the C locale, which is
//   English whatever LANGUAGE says;
// - otherwise LANGUAGE, a colon-separated list of languages, when set and
//   not empty, is tried in order, and the first one the program has wins;
//   if none is had, English (gettext then shows the untranslated texts and
//   does not go on to the locale);
// - otherwise the locale's own language.
//
// A language is named by its first part: "fr_CA.UTF-8@euro" is "fr". English
// ("en") is always had: it is the language the texts are written in.

#include <span>
#include <string>
#include <string_view>

namespace core {

// The variables, each null when unset.
struct LocaleVariables {
    const char* language = nullptr;   // LANGUAGE
    const char* lcAll = nullptr;      // LC_ALL
    const char* lcMessages = nullptr; // LC_MESSAGES
    const char* lang = nullptr;       // LANG
};

// The languages the recorder is translated into, besides English.
inline constexpr std::string_view kTranslatedLanguages[] = {"fr", "ar"};

// "en" or one of `translated`.
std::string uiLanguage(const LocaleVariables& variables,
                       std::span<const std::string_view> translated = kTranslatedLanguages);

// The variables as the environment has them now.
LocaleVariables localeVariablesFromEnvironment();

// Whether a language is written right to left (of those the program has).
bool rightToLeft(std::string_view language);

} // namespace core
