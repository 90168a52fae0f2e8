/*
 * Picks the interface language from the locale variables the way gettext picks a catalog, and says
 * which languages run right to left.
 */
#include "core/uilanguage.h"

#include <algorithm>
#include <cstdlib>

namespace core {

namespace {

bool set(const char* v) {
    return v != nullptr && *v != '\0';
}

// "fr_CA.UTF-8@euro" -> "fr".
std::string_view languagePart(std::string_view name) {
    return name.substr(0, name.find_first_of("_.@"));
}

bool isCLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

} // namespace

std::string uiLanguage(const LocaleVariables& v, std::span<const std::string_view> translated) {
    // LC_ALL outranks LC_MESSAGES, which outranks LANG; an empty value counts as unset.
    const char* locale = set(v.lcAll) ? v.lcAll : set(v.lcMessages) ? v.lcMessages : v.lang;
    if (!set(locale) || isCLocale(locale))
        return "en";
    // English is always available, whatever the translated list holds.
    const auto had = [&translated](std::string_view language) {
        return language == "en" ||
               std::find(translated.begin(), translated.end(), language) != translated.end();
    };
    if (set(v.language)) {
        std::string_view list = v.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view language = languagePart(list.substr(0, colon));
            // An empty entry, as in "fr::ar", is skipped; "de:fr" yields "fr".
            if (!language.empty() && had(language))
                return std::string(language);
            if (colon == std::string_view::npos)
                break;
            list.remove_prefix(colon + 1);
        }
        // A LANGUAGE with no known entry ends in English, without falling back to the locale.
        return "en";
    }
    const std::string_view language = languagePart(locale);
    // LANG=fr_CA.UTF-8 gives "fr"; a locale in an untranslated language gives English.
    return had(language) ? std::string(language) : "en";
}

LocaleVariables localeVariablesFromEnvironment() {
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
            std::getenv("LANG")};
}

bool rightToLeft(std::string_view language) {
    return language == "ar";
}

} // namespace core
