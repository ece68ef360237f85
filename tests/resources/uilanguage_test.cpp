// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/uilanguage.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

struct LanguageCase
{
    QStringList uiLanguages; // as QLocale::uiLanguages() gives the desktop's, most wanted first
    const char *requested;   // the command line's or VELMO_LANGUAGE's choice
    UiLanguage expected;
};

const LanguageCase kCases[] = {
    {{"ru-RU", "ru"}, "", UiLanguage::Russian},
    {{"ru"}, "", UiLanguage::Russian},
    {{"ru-UA"}, "", UiLanguage::Russian},
    {{"ru_RU.UTF-8"}, "", UiLanguage::Russian},
    {{"RU"}, "", UiLanguage::Russian},
    // No language named: the C and POSIX locales, nothing set.
    {{"C"}, "", UiLanguage::Russian},
    {{"POSIX"}, "", UiLanguage::Russian},
    {{}, "", UiLanguage::Russian},
    {{""}, "", UiLanguage::Russian},
    {{"en-US", "en"}, "", UiLanguage::English},
    {{"de-DE", "de"}, "", UiLanguage::English},
    {{"uk-UA"}, "", UiLanguage::English},
    {{"be-BY"}, "", UiLanguage::English},
    // Only the first language counts, as a desktop lists them in the order wanted.
    {{"de-DE", "ru-RU"}, "", UiLanguage::English},
    {{"ru-RU", "en-US"}, "", UiLanguage::Russian},
    // "run" and "rue" are languages of their own, not Russian.
    {{"rue-UA"}, "", UiLanguage::English},
    // An asked language wins over the desktop; anything else asked is ignored.
    {{"ru-RU"}, "en", UiLanguage::English},
    {{"C"}, "en", UiLanguage::English},
    {{"de-DE"}, "ru", UiLanguage::Russian},
    // In any letter case, against the desktop's language either way.
    {{"ru-RU"}, "EN", UiLanguage::English},
    {{"de-DE"}, "Ru", UiLanguage::Russian},
    {{"de-DE"}, "de", UiLanguage::English},
    {{"ru-RU"}, "fr", UiLanguage::Russian},
    {{"ru-RU"}, "english", UiLanguage::Russian},
};

TEST(UiLanguageTest, ChoosesFromTheDesktopUnlessAsked)
{
    for (const LanguageCase &row : kCases) {
        SCOPED_TRACE(row.uiLanguages.join(u',').toStdString() + " / " + row.requested);
        EXPECT_EQ(chooseLanguage(row.uiLanguages, QString::fromLatin1(row.requested)),
                  row.expected);
    }
}

TEST(UiLanguageTest, CodesNameTheLanguagesBothWays)
{
    for (const UiLanguage language : {UiLanguage::Russian, UiLanguage::English})
        EXPECT_EQ(languageNamed(languageCode(language)), language);
    EXPECT_EQ(languageNamed(u""), std::nullopt);
}

} // namespace
} // namespace velmo
