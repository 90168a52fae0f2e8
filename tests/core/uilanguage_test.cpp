#include "core/uilanguage.h"

#include <gtest/gtest.h>

// The language from the locale variables, as gettext would choose a catalog
// of the recorder's among French, Arabic and the English it is written in.
TEST(UiLanguage, FromTheLocaleVariables) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* chosen;
    } cases[] = {
        // Nothing set, or the C locale: English.
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {"", "", "", "", "en"},
        {nullptr, nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, "POSIX", nullptr, "fr_FR.UTF-8", "en"},
        // The C locale wins over LANGUAGE, as with gettext.
        {"fr", nullptr, nullptr, nullptr, "en"},
        {"ar:fr", nullptr, nullptr, "C.UTF-8", "en"},
        // The locale's language, from the first of LC_ALL, LC_MESSAGES, LANG.
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {nullptr, nullptr, nullptr, "fr_CA", "fr"},
        {nullptr, nullptr, nullptr, "fr", "fr"},
        {nullptr, nullptr, nullptr, "fr_BE.UTF-8@euro", "fr"},
        {nullptr, nullptr, nullptr, "ar_EG.UTF-8", "ar"},
        {nullptr, nullptr, nullptr, "ar_MA.UTF-8", "ar"},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, "ar_SA.UTF-8", "fr_FR.UTF-8", "ar"},
        {nullptr, "fr_FR.UTF-8", "ar_SA.UTF-8", "de_DE.UTF-8", "fr"},
        {nullptr, "", "ar_SA.UTF-8", "fr_FR.UTF-8", "ar"},
        {nullptr, nullptr, "", "ar_DZ.UTF-8", "ar"},
        {nullptr, "C", "fr_FR.UTF-8", "fr_FR.UTF-8", "en"},
        // LANGUAGE, first had wins; English counts as had.
        {"ar", nullptr, nullptr, "fr_FR.UTF-8", "ar"},
        {"fr:ar", nullptr, nullptr, "ar_EG.UTF-8", "fr"},
        {"de:ar:fr", nullptr, nullptr, "de_DE.UTF-8", "ar"},
        {"de_AT:fr_CA:ar", nullptr, nullptr, "de_AT.UTF-8", "fr"},
        {"en:fr", nullptr, nullptr, "fr_FR.UTF-8", "en"},
        {"en_GB:ar", nullptr, nullptr, "ar_EG.UTF-8", "en"},
        {"::ar::", nullptr, nullptr, "en_US.UTF-8", "ar"},
        // None of LANGUAGE had: English, not the locale's language.
        {"de:es", nullptr, nullptr, "fr_FR.UTF-8", "en"},
        // LANGUAGE empty: the locale.
        {"", nullptr, nullptr, "ar_EG.UTF-8", "ar"},
        {"ar", "fr_FR.UTF-8", nullptr, nullptr, "ar"},
        // Not a language of ours, and names that only begin like one.
        {nullptr, nullptr, nullptr, "fra_FR", "en"},
        {nullptr, nullptr, nullptr, "arn_CL.UTF-8", "en"},
        {"fra:arn", nullptr, nullptr, "en_US.UTF-8", "en"},
    };
    const auto show = [](const char* v) {
        return v ? '"' + std::string(v) + '"' : std::string("-");
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::uiLanguage({c.language, c.lcAll, c.lcMessages, c.lang}), c.chosen)
            << "LANGUAGE=" << show(c.language) << " LC_ALL=" << show(c.lcAll)
            << " LC_MESSAGES=" << show(c.lcMessages) << " LANG=" << show(c.lang);
}

TEST(UiLanguage, OnlyTheLanguagesHad) {
    constexpr std::string_view onlyFrench[] = {"fr"};
    EXPECT_EQ(core::uiLanguage({nullptr, nullptr, nullptr, "ar_EG.UTF-8"}, onlyFrench), "en");
    EXPECT_EQ(core::uiLanguage({"ar:fr", nullptr, nullptr, "ar_EG.UTF-8"}, onlyFrench), "fr");
}

TEST(UiLanguage, Direction) {
    EXPECT_TRUE(core::rightToLeft("ar"));
    EXPECT_FALSE(core::rightToLeft("fr"));
    EXPECT_FALSE(core::rightToLeft("en"));
}
