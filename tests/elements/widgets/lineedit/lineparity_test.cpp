// SPDX-License-Identifier: GPL-3.0-or-later
// The editor beside the standard line edit: each row sets both to the same text, caret and
// anchor, plays the same keys and clicks on both, and compares what they then hold. The rows run
// with the key bindings of the platform the test runs on (both widgets read the same ones).
#include "elements/widgets/lineedit/lineeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace velmo {
namespace {

struct Press
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
// Typed text, one key press per code point.
struct Type
{
    const char16_t *text;
};
// Text put on the clipboard, then pasted with the standard key.
struct Paste
{
    const char16_t *text;
};
// A click (or two) of `button` at `x` pixels into the widget.
struct Click
{
    int x;
    int clicks = 1;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    Qt::MouseButton button = Qt::LeftButton;
};
using Step = std::variant<Press, Type, Paste, Click>;

struct Row
{
    const char *name;
    const char16_t *text;
    int anchor;
    int caret;
    std::vector<Step> steps;
};

struct State
{
    QString text;
    int caret;
    int anchor;
    QString clipboard;
    // The X selection, where the platform has one.
    QString selection;
    bool operator==(const State &) const = default;
};

void PrintTo(const State &state, std::ostream *out)
{
    *out << '"' << state.text.toStdString() << "\" caret " << state.caret << " anchor "
         << state.anchor << " clipboard \"" << state.clipboard.left(40).toStdString()
         << "\" selection \"" << state.selection.left(40).toStdString() << '"';
}

QString typedText(const char16_t *text)
{
    return QString::fromUtf16(text);
}

void play(QWidget &widget, const Step &step)
{
    if (const auto *press = std::get_if<Press>(&step)) {
        QTest::keyClick(&widget, press->key, press->modifiers);
    } else if (const auto *type = std::get_if<Type>(&step)) {
        for (const uint codePoint : typedText(type->text).toUcs4()) {
            const QString character =
                QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    } else if (const auto *paste = std::get_if<Paste>(&step)) {
        QGuiApplication::clipboard()->setText(typedText(paste->text));
        QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    } else if (const auto *click = std::get_if<Click>(&step)) {
        const QPoint at(click->x, widget.height() / 2);
        QTest::mouseClick(&widget, click->button, click->modifiers, at);
        if (click->clicks == 2)
            QTest::mouseDClick(&widget, click->button, click->modifiers, at);
    }
}

template<typename Edit> State stateOf(const Edit &edit)
{
    const int caret = edit.cursorPosition();
    int anchor = caret;
    if (edit.hasSelectedText()) {
        const int start = edit.selectionStart();
        anchor = caret == start ? start + int(edit.selectedText().size()) : start;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    return {edit.text(), caret, anchor, clipboard->text(),
            clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString()};
}

template<typename Edit> State run(const Row &row)
{
    QWidget window;
    window.resize(300, 40);
    Edit edit(&window);
    edit.setGeometry(10, 10, 278, 22);
    window.show();
    // Painted, as a user sees it: the standard line edit places its text only as it paints.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit.setFocus();
    edit.setText(typedText(row.text));
    if (row.anchor == row.caret)
        edit.setCursorPosition(row.caret);
    else
        edit.setSelection(row.anchor, row.caret - row.anchor);
    edit.repaint();
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(QStringLiteral("primary"), QClipboard::Selection);
    for (const Step &step : row.steps) {
        play(edit, step);
        edit.repaint();
    }
    return stateOf(edit);
}

class OurEditor : public LineEditor
{
public:
    explicit OurEditor(QWidget *parent)
        : LineEditor(QString(), parent)
    { }
};

std::vector<Row> rows()
{
    const Press left {Qt::Key_Left};
    const Press right {Qt::Key_Right};
    const Press home {Qt::Key_Home};
    const Press end {Qt::Key_End};
    const auto ctrl = [](Qt::Key key) {
        return Press {key, Qt::ControlModifier};
    };
    const auto shift = [](Qt::Key key) {
        return Press {key, Qt::ShiftModifier};
    };
    const auto ctrlShift = [](Qt::Key key) {
        return Press {key, Qt::ControlModifier | Qt::ShiftModifier};
    };
    const auto alt = [](Qt::Key key) {
        return Press {key, Qt::AltModifier};
    };
    return {
        // Moves.
        {"home end", u"12+345", 3, 3, {home, right, end, left}},
        {"left right with a selection", u"12+345", 1, 4, {left}},
        {"right with a selection", u"12+345", 4, 1, {right}},
        {"left right at the ends", u"12", 0, 0, {left, end, right}},
        {"word moves",
         u"sin(12) + cos 3",
         0,
         0,
         {ctrl(Qt::Key_Right), ctrl(Qt::Key_Right), ctrl(Qt::Key_Right), ctrl(Qt::Key_Right)}},
        {"word moves back",
         u"sin(12) + cos 3",
         15,
         15,
         {ctrl(Qt::Key_Left), ctrl(Qt::Key_Left), ctrl(Qt::Key_Left), ctrl(Qt::Key_Left)}},
        {"word move over a long word",
         u"1+1234567890123456789012345678901234567890123456789012345678901234567890123+2",
         76,
         76,
         {ctrl(Qt::Key_Left), ctrl(Qt::Key_Left), ctrl(Qt::Key_Left)}},
        {"word move forward over a long word",
         u"1+1234567890123456789012345678901234567890123456789012345678901234567890123+2",
         2,
         2,
         {ctrl(Qt::Key_Right), ctrl(Qt::Key_Right)}},
        // Selections.
        {"shift moves",
         u"12+345",
         2,
         2,
         {shift(Qt::Key_Right), shift(Qt::Key_Right), shift(Qt::Key_Left)}},
        {"shift word moves",
         u"12+345 6",
         0,
         0,
         {ctrlShift(Qt::Key_Right), ctrlShift(Qt::Key_Right)}},
        {"shift home end", u"12+345", 3, 3, {shift(Qt::Key_Home), shift(Qt::Key_End)}},
        {"select all", u"12+345", 3, 3, {ctrl(Qt::Key_A)}},
        // Deletes.
        {"backspace delete", u"12+345", 3, 3, {Press {Qt::Key_Backspace}, Press {Qt::Key_Delete}}},
        {"backspace at the start", u"12", 0, 0, {Press {Qt::Key_Backspace}}},
        {"delete a selection", u"12+345", 1, 4, {Press {Qt::Key_Delete}}},
        {"ctrl backspace",
         u"sin(12) + cos",
         13,
         13,
         {ctrl(Qt::Key_Backspace), ctrl(Qt::Key_Backspace)}},
        {"ctrl delete", u"sin(12) + cos", 0, 0, {ctrl(Qt::Key_Delete), ctrl(Qt::Key_Delete)}},
        {"ctrl backspace with a selection", u"12+345 678", 8, 9, {ctrl(Qt::Key_Backspace)}},
        {"ctrl delete with a selection", u"12+345 678", 8, 9, {ctrl(Qt::Key_Delete)}},
        {"ctrl shift backspace", u"12+345 678", 10, 10, {ctrlShift(Qt::Key_Backspace)}},
        {"alt backspace", u"12+345", 6, 6, {alt(Qt::Key_Backspace)}},
        {"ctrl k", u"12+345", 2, 2, {ctrl(Qt::Key_K)}},
        {"ctrl u", u"12+345", 2, 2, {ctrl(Qt::Key_U)}},
        // Undo and redo.
        {"undo typing", u"12", 2, 2, {Type {u"345"}, ctrl(Qt::Key_Z)}},
        {"undo typing over a selection", u"12+345", 1, 4, {Type {u"7"}, ctrl(Qt::Key_Z)}},
        {"undo deletes at home",
         u"12+345",
         0,
         0,
         {Press {Qt::Key_Delete}, Press {Qt::Key_Delete}, ctrl(Qt::Key_Z)}},
        {"undo backspaces",
         u"12+345",
         5,
         5,
         {Press {Qt::Key_Backspace}, Press {Qt::Key_Backspace}, ctrl(Qt::Key_Z)}},
        {"undo and redo", u"12", 2, 2, {Type {u"3"}, ctrl(Qt::Key_Z), ctrlShift(Qt::Key_Z)}},
        {"undo a paste after typing", u"1", 1, 1, {Type {u"2"}, Paste {u"345"}, ctrl(Qt::Key_Z)}},
        {"undo ctrl backspace", u"12+345", 6, 6, {ctrl(Qt::Key_Backspace), ctrl(Qt::Key_Z)}},
        // Clipboard.
        {"copy", u"12+345", 1, 4, {ctrl(Qt::Key_C)}},
        {"cut", u"12+345", 1, 4, {ctrl(Qt::Key_X)}},
        {"paste over a selection", u"12+345", 1, 4, {Paste {u"77"}}},
        {"insert keys",
         u"12+345",
         1,
         4,
         {Press {Qt::Key_Insert, Qt::ControlModifier}, shift(Qt::Key_Delete),
          shift(Qt::Key_Insert)}},
        {"ctrl shift insert", u"12+345", 2, 2, {ctrlShift(Qt::Key_Insert)}},
        {"insert alone", u"12+345", 2, 2, {Press {Qt::Key_Insert}, Type {u"9"}}},
        {"tabs and newlines in a paste", u"1", 1, 1, {Paste {u"2\t3\n4\r\n5"}}},
        // Characters.
        {"surrogate pairs",
         u"a\U0001F600b\U0001F601",
         0,
         0,
         {right, right, Press {Qt::Key_Backspace}, end, Press {Qt::Key_Backspace}, home,
          Press {Qt::Key_Delete}, Press {Qt::Key_Delete}}},
        {"combining marks",
         u"e\u0301\u0302x",
         0,
         0,
         {right, Press {Qt::Key_Backspace}, right, shift(Qt::Key_Left)}},
        {"flags",
         u"\U0001F1F7\U0001F1FA\U0001F1F7\U0001F1FA\U0001F1F7\U0001F1FA",
         0,
         0,
         {home, right, right, Type {u"Q"}, Press {Qt::Key_Delete}}},
        {"joiners and private use typed", u"1", 1, 1, {Type {u"\u200D\u200C\uE000"}}},
        {"right to left with digits",
         u"\u05E9\u05DC\u05D5\u05DD 12+3",
         0,
         0,
         {right, right, ctrl(Qt::Key_Right), ctrl(Qt::Key_Right), shift(Qt::Key_End)}},
        {"arabic with digits",
         u"\u0633\u0644\u0627\u0645 12",
         7,
         7,
         {ctrl(Qt::Key_Left), left, Press {Qt::Key_Backspace}}},
        // Mouse.
        {"clicks", u"12+345", 0, 0, {Click {3}, Click {20}, Click {200}}},
        {"double click a number", u"12+345 678", 0, 0, {Click {30, 2}}},
        {"double click a sign", u"12+345", 0, 0, {Click {15, 2}}},
        {"double click past the end", u"12+345", 0, 0, {Click {250, 2}}},
        {"click then shift click", u"12+345", 0, 0, {Click {5}, Click {30, 1, Qt::ShiftModifier}}},
        {"middle click", u"12+345", 0, 3, {Click {5, 1, Qt::NoModifier, Qt::MiddleButton}}},
        {"clicks in a right-to-left text",
         u"\u05E9\u05DC\u05D5\u05DD 12+3",
         0,
         0,
         {Click {270}, Type {u"7"}, Click {250}, Type {u"8"}}},
        {"double click in a right-to-left text",
         u"\u05E9\u05DC\u05D5\u05DD 12+3",
         0,
         0,
         {Click {270, 2}}},
    };
}

class LineParityTest : public testing::TestWithParam<Row>
{ };

TEST_P(LineParityTest, MatchesTheStandardLineEdit)
{
    const Row &row = GetParam();
    const State theirs = run<QLineEdit>(row);
    const State ours = run<OurEditor>(row);
    EXPECT_EQ(ours, theirs);
}

INSTANTIATE_TEST_SUITE_P(Rows, LineParityTest, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row> &info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
} // namespace velmo
