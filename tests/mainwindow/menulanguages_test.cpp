// SPDX-License-Identifier: GPL-3.0-or-later
// Every item of the main menu and of the archive's popup, chosen by the text the user reads in
// each language, does what it does in Russian.
#include "elements/widgets/thimainform.h"
#include "tests/support/maingraphfixture.h"
#include "tests/support/scopedlanguage.h"

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Chooses each main menu item in Russian and in English and checks what the window does
// afterwards. The table ties both captions of an item to one effect, and crossing its seven rows
// with the two languages gives 14 tests. The fixture sets the language before it starts the graph;
// the test then puts one entry in the archive, picks the item through the popup and checks the
// effect, the captions shown and that the entry survives everything but the clearing item.
enum class Effect {
    NormalHeight,
    LiteHeight,
    EmptyArchive,
    DialogShown,
    WindowClosed,
};

struct MenuRow
{
    const char *russian;
    const char *english;
    Effect effect;
    // For DialogShown: the title of the window it opens, in the same languages.
    const char *russianTitle;
    const char *englishTitle;
};

// The lite item must stay first: the test picks kMainMenu[0] to leave the normal view before it
// chooses the normal one.
const MenuRow kMainMenu[] = {
    {"lite", "lite", Effect::LiteHeight, nullptr, nullptr},
    {"нормальный", "normal", Effect::NormalHeight, nullptr, nullptr},
    {"Перевод между система счисления", "Convert number systems", Effect::DialogShown,
     "Перевод чисел в другие системы", "Number systems"},
    {"Очистить архив", "Clear history", Effect::EmptyArchive, nullptr, nullptr},
    {"Расшифровка обозначений", "Notation", Effect::DialogShown, "Расшифровка обозначений",
     "Notation"},
    {"О программе", "About", Effect::DialogShown, "О программе", "About"},
    {"Выход", "Exit", Effect::WindowClosed, nullptr, nullptr},
};

struct Case
{
    UiLanguage language;
    MenuRow row;
};

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const UiLanguage language : {UiLanguage::Russian, UiLanguage::English})
        for (const MenuRow &row : kMainMenu)
            cases.push_back({language, row});
    return cases;
}

void PrintTo(const Case &value, std::ostream *out)
{
    *out << value.row.english << (value.language == UiLanguage::English ? " (en)" : " (ru)");
}

// topLevelWidgets() lists hidden windows too, so a matching title alone would not prove that the
// dialog was opened.
bool shownWindowTitled(const QString &title)
{
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title)
            return true;
    return false;
}

// Every caption of `items` reads in the language: non-empty and, in English, with no Cyrillic.
void expectReadable(const std::vector<MenuItem> &items, UiLanguage language)
{
    for (const MenuItem &item : items) {
        const QString shown = uiText(item.caption.c_str());
        EXPECT_FALSE(shown.isEmpty());
        if (language == UiLanguage::English) {
            EXPECT_FALSE(hasCyrillic(shown)) << shown.toStdString();
        }
        // Submenus are followed to any depth, so the captions of nested view items are checked as
        // well as the top level.
        expectReadable(item.children, language);
    }
}

class MainMenuLanguageTest : public MainGraphFixture, public testing::WithParamInterface<Case>
{
protected:
    // The language member is initialised before the body runs, so start() already works in the
    // tested language.
    MainMenuLanguageTest()
        : m_language(GetParam().language)
    {
        start();
    }
    void choose(const char *shown)
    {
        // The choice is set before the click, because the click opens the popup and the popup
        // needs its answer by then.
        m_popup.choose(shown);
        click(keypad::kMenuStrip);
    }
    const char *shown(const MenuRow &row) const
    {
        return GetParam().language == UiLanguage::English ? row.english : row.russian;
    }

private:
    ScopedLanguage m_language;
};

TEST_P(MainMenuLanguageTest, ChosenItemDoesItsCommand)
{
    const MenuRow &row = GetParam().row;
    // Something for every command to change: an entry in the archive, the lite view.
    click({keypad::kOne, keypad::kPlus, keypad::kOne, keypad::kEquals});
    ASSERT_EQ(archive().size(), 1u);
    // If the window already had its normal height of 300, an item that did nothing would pass;
    // going to 160 first makes the change visible.
    if (row.effect == Effect::NormalHeight)
        choose(shown(kMainMenu[0]));

    choose(shown(row));

    ASSERT_FALSE(m_popup.shown().empty());
    // The last popup is the one under test, as the normal view's row has opened another before it.
    expectReadable(m_popup.shown().back(), GetParam().language);
    switch (row.effect) {
    case Effect::NormalHeight:
        EXPECT_EQ(graph().form.height(), 300);
        break;
    case Effect::LiteHeight:
        EXPECT_EQ(graph().form.height(), 160);
        break;
    case Effect::EmptyArchive:
        EXPECT_TRUE(archive().empty());
        break;
    case Effect::DialogShown: {
        const QString title = QString::fromUtf8(
            GetParam().language == UiLanguage::English ? row.englishTitle : row.russianTitle);
        // The wait keeps the event loop running until the window appears, so a dialog that opens a
        // little after the click still counts.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindowTitled(title); }))
            << title.toStdString();
        break;
    }
    case Effect::WindowClosed:
        EXPECT_TRUE(QTest::qWaitFor([this] { return !graph().form.isVisible(); }));
        break;
    }
    if (row.effect != Effect::EmptyArchive) {
        EXPECT_EQ(archive().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MainMenuLanguageTest, testing::ValuesIn(allCases()));

} // namespace
} // namespace velmo
