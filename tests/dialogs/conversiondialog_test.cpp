// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/baseconversiondialog.h"
#include "elements/core/thipopupmenu.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "tests/dialogs/dialogfixture.h"

#include <QTest>

namespace velmo {
namespace {

// Works the conversion dialog as a user would, by setting its fields, clicking its buttons and
// reading the result field. The constructor opens the dialog, so each test starts with it shown
// and its preset texts in place. Menu answers are handed to m_popup before the button that shows
// the menu is clicked. Several tests also check that the line stays empty, because a conversion
// delivers its result to the dialog's own field.
class ConversionDialogTest : public DialogFixture
{
protected:
    ConversionDialogTest() { open(graph().containers.baseConversionDialog); }

    BaseConversionDialog &dialog() { return baseConversion(); }
    void convert() { QTest::mouseClick(dialog().convertButton, Qt::LeftButton); }
    QString result() { return dialog().resultField->text(); }
    // Sets the three inputs but neither converts nor touches the result field, so a test can
    // preset that field separately before calling convert().
    void fill(const char *number, const char *source, const char *target)
    {
        dialog().numberField->setText(QString::fromUtf8(number));
        dialog().sourceField->setText(QString::fromUtf8(source));
        dialog().targetField->setText(QString::fromUtf8(target));
    }
};

TEST_F(ConversionDialogTest, FirstOpeningShowsTheFieldsInTabOrderAndConvertsNineToBD)
{
    BaseConversionDialog &d = dialog();
    // The rows stand in the expected creation order, as the Tab order is compared with this same
    // array below. Moving a row changes that expectation.
    const struct
    {
        QWidget *control;
        QRect place;
        const char *text;
        const char *name;
    } controls[] = {
        {d.targetField, {90, 62, 195, 20}, "ABCDEF", "Нужн. система:"},
        {d.resultField, {90, 105, 223, 20}, "", "Число в нужной системе"},
        {d.sourceField, {90, 24, 195, 20}, "0123456789", "Исх. система:"},
        {d.numberField, {5, 24, 55, 20}, "9", "Число:"},
        {d.convertButton, {5, 105, 55, 20}, nullptr, "Перевести"},
        {d.sourceSystemsButton, {284, 25, 30, 19}, nullptr, "Выбрать исходную систему"},
        {d.targetSystemsButton, {284, 63, 30, 19}, nullptr, "Выбрать нужную систему"},
    };
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        SCOPED_TRACE(controls[i].name);
        QWidget *control = controls[i].control;
        EXPECT_EQ(control->geometry(), controls[i].place);
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(controls[i].name));
        // Buttons have a null text and are skipped here; the cast to THIEdit below is unchecked
        // and holds only for rows that give a text.
        if (controls[i].text) {
            EXPECT_EQ(static_cast<THIEdit *>(control)->text(), QString::fromUtf8(controls[i].text));
        }
    }
    // Tab walks the controls in their creation order.
    std::vector<QWidget *> tabOrder;
    // Qt's focus chain is a ring, so the walk starts after the form and ends on coming back to it.
    // Widgets that Tab can't reach are filtered out.
    for (QWidget *w = d.form().nextInFocusChain(); w != &d.form(); w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            tabOrder.push_back(w);
    }
    std::vector<QWidget *> created;
    for (const auto &control : controls)
        created.push_back(control.control);
    EXPECT_EQ(tabOrder, created);
    EXPECT_EQ(d.convertButton->accessibleDescription(), QStringLiteral("Перевести!"));

    // The preset target "ABCDEF" has six digits, and 9 = 1 * 6 + 3, so the result is its
    // characters 1 and 3: "BD".
    convert();
    EXPECT_EQ(result(), QStringLiteral("BD"));
    EXPECT_TRUE(d.form().isVisible());
    EXPECT_EQ(line(), "");
}

TEST_F(ConversionDialogTest, ResultFieldTakesEachConversionAndKeepsItsTextWhenNothingIsWritten)
{
    // Besides plain conversions, the rows hold edge cases: lower-case "ff" isn't in the upper-case
    // alphabet and counts as 0, and an empty number is 0 too. An empty target, or a
    // single-character one with a non-zero number, produces no result.
    const struct
    {
        const char *number;
        const char *source;
        const char *target;
        const char *before; // what the result field holds when convert is pressed
        // Equal to before in the two "kept" rows, where no result is written, and in the "FF" row,
        // where the same text is written again.
        const char *after;
    } rows[] = {
        {"255", "0123456789", "0123456789ABCDEF", "typed", "FF"},
        {"255", "0123456789", "0123456789ABCDEF", "FF", "FF"},
        {"5", "0123456789", "xyz", "", "yz"},
        {"ff", "0123456789ABCDEF", "0123456789", "", "0"},
        {"123", "0123456789", "", "kept", "kept"},
        {"123", "0123456789", "7", "kept", "kept"},
        {"", "0123456789", "01", "x", "0"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.number) + " → " + row.target);
        fill(row.number, row.source, row.target);
        // Set after fill() and just before the click, so that a field left alone can be told from
        // one that was overwritten or cleared.
        dialog().resultField->setText(QString::fromUtf8(row.before));
        convert();
        EXPECT_EQ(result(), QString::fromUtf8(row.after));
    }
    EXPECT_EQ(line(), "");
}

TEST_F(ConversionDialogTest, SystemMenusOfferFourSystemsAndReplaceTheAlphabetWithTheCaretKept)
{
    BaseConversionDialog &d = dialog();
    // A text unlike any system's alphabet, with the caret in the middle, shows both that the whole
    // text is replaced and that the caret stays at 3.
    d.sourceField->setText(QStringLiteral("abcdef"));
    d.sourceField->setCursorPosition(3);
    // The answer has to be ready before the click, because the text is expected to have changed as
    // soon as the click returns.
    m_popup.choose("Шестнадцатиричная");
    QTest::mouseClick(d.sourceSystemsButton, Qt::LeftButton);
    EXPECT_EQ(d.sourceField->text(), QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(d.sourceField->cursorPosition(), 3);
    // The source menu must leave the other alphabet at its preset.
    EXPECT_EQ(d.targetField->text(), QStringLiteral("ABCDEF"));

    d.targetField->setCursorPosition(6);
    m_popup.choose("Двоичная");
    QTest::mouseClick(d.targetSystemsButton, Qt::LeftButton);
    EXPECT_EQ(d.targetField->text(), QStringLiteral("01"));
    EXPECT_EQ(d.targetField->cursorPosition(), 2) << "clamped to the shorter text";

    // One menu per click so far. The check stands before the loop below, which shows four more.
    ASSERT_EQ(m_popup.shown().size(), 2u);
    for (const std::vector<MenuItem> &menu : m_popup.shown()) {
        std::vector<std::string> captions;
        for (const MenuItem &item : menu)
            captions.push_back(item.caption);
        // Both menus must offer the same captions in the same order. They are compared character
        // for character, so the spelling here has to match the dialog's.
        EXPECT_EQ(captions,
                  (std::vector<std::string> {"Двоичная", "Восьмиричная", "Десятичная",
                                             "Шестнадцатиричная"}));
    }

    const struct
    {
        const char *caption;
        const char *alphabet;
    } systems[] = {{"Двоичная", "01"},
                   {"Восьмиричная", "01234567"},
                   {"Десятичная", "0123456789"},
                   {"Шестнадцатиричная", "0123456789ABCDEF"}};
    // Each choice replaces the alphabet left by the one before, so passing also shows that nothing
    // is appended or carried over.
    for (const auto &system : systems) {
        m_popup.choose(system.caption);
        QTest::mouseClick(d.targetSystemsButton, Qt::LeftButton);
        EXPECT_EQ(d.targetField->text(), QString::fromUtf8(system.alphabet)) << system.caption;
    }
}

TEST_F(ConversionDialogTest, DismissedMenuChangesNothing)
{
    BaseConversionDialog &d = dialog();
    d.sourceField->setText(QStringLiteral("my own"));
    d.sourceField->setCursorPosition(2);
    m_popup.dismiss();
    QTest::mouseClick(d.sourceSystemsButton, Qt::LeftButton);
    m_popup.dismiss();
    QTest::mouseClick(d.targetSystemsButton, Qt::LeftButton);
    // Proves that both menus were really shown; otherwise the unchanged texts would also pass if
    // the clicks had done nothing.
    EXPECT_EQ(m_popup.shown().size(), 2u);
    EXPECT_EQ(d.sourceField->text(), QStringLiteral("my own"));
    EXPECT_EQ(d.sourceField->cursorPosition(), 2);
    EXPECT_EQ(d.targetField->text(), QStringLiteral("ABCDEF"));
}

TEST_F(ConversionDialogTest, HexadecimalFFChosenFromTheMenusConvertsTo255)
{
    BaseConversionDialog &d = dialog();
    m_popup.choose("Шестнадцатиричная");
    QTest::mouseClick(d.sourceSystemsButton, Qt::LeftButton);
    m_popup.choose("Десятичная");
    QTest::mouseClick(d.targetSystemsButton, Qt::LeftButton);
    // Entered after the menus have replaced both preset alphabets: F is index 15 of the source, so
    // the value is 15 * 16 + 15 = 255.
    d.numberField->setText(QStringLiteral("FF"));
    convert();
    EXPECT_EQ(result(), QStringLiteral("255"));
}

TEST_F(ConversionDialogTest, EnterAndEscapeNeitherConvertNorCloseNorReachTheLine)
{
    BaseConversionDialog &d = dialog();
    for (QWidget *control :
         std::initializer_list<QWidget *> {d.numberField, d.resultField, d.convertButton}) {
        control->setFocus();
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            typeInDialog(graph().containers.baseConversionDialog, key);
    }
    EXPECT_TRUE(d.form().isVisible());
    // The presets would convert to "BD", so an empty field shows that none of the keys triggered a
    // conversion, even with the button focused.
    EXPECT_EQ(result(), QString());
    EXPECT_EQ(line(), "");
}

TEST_F(ConversionDialogTest, FieldsKeepTheirTextsAcrossReopening)
{
    BaseConversionDialog &d = dialog();
    fill("101", "01", "0123456789");
    convert();
    d.form().closeWindow(TData());
    // The main window must be active again first, so that the wait inside open() really observes
    // the dialog's new activation.
    waitForMainWindow();
    open(graph().containers.baseConversionDialog);
    EXPECT_EQ(d.numberField->text(), QStringLiteral("101"));
    EXPECT_EQ(d.sourceField->text(), QStringLiteral("01"));
    EXPECT_EQ(d.targetField->text(), QStringLiteral("0123456789"));
    // The result of 101 in "01", 4 + 1 = 5, is kept like the inputs; nothing is converted after
    // reopening.
    EXPECT_EQ(result(), QStringLiteral("5"));
}

} // namespace
} // namespace velmo
