// SPDX-License-Identifier: GPL-3.0-or-later
// The editor beside the standard line edit: each row sets both to the same text, caret and
// anchor, plays the same keys and clicks on both, and compares what they then hold. The rows run
// with the key bindings of the platform the test runs on (both widgets read the same ones).
#include "elements/widgets/lineedit/lineeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>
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
// The text written anew as a program writes it, the caret put back at `caret` (where it was when
// negative): the standard line edit's text and caret set one after the other, against the
// editor's one write.
struct Write
{
    const char16_t *text;
    int caret = -1;
};
// An input method's event: unfinished text and what it commits.
struct Compose
{
    const char16_t *preedit;
    const char16_t *commit = u"";
};
// Text dragged from another program over `x` pixels into the widget, dropped there or taken away.
struct DragOver
{
    int x;
};
struct DragAway
{ };
struct Drop
{
    int x;
};
using Step = std::variant<Press, Type, Paste, Click, Write, Compose, DragOver, DragAway, Drop>;

// What a row compares beyond the text, caret, anchor, clipboards and the window's shortcuts.
enum Check : unsigned {
    kSignals = 1, ///< the signals raised, in order
    kView = 2,    ///< the character at the left edge of the view
    kCaret = 4,   ///< whether a caret is drawn
    // Another control of the window has the keyboard throughout, as while text is dragged in from
    // another program. (Once it has had the keyboard, whether the standard line edit draws a
    // caret without it depends on its blinking when the keyboard left.)
    kElsewhere = 8,
};

struct State
{
    QString text;
    int caret = 0;
    int anchor = 0;
    QString clipboard;
    // The X selection, where the platform has one.
    QString selection;
    // Activations of the window's shortcuts Alt+M and Ctrl+Alt+M.
    int shortcuts = 0;
    QStringList signalLog;
    int viewStart = -1;
    int caretDrawn = -1;
    bool operator==(const State &) const = default;
};

struct Row
{
    const char *name;
    const char16_t *text;
    int anchor;
    int caret;
    std::vector<Step> steps;
    unsigned checks = 0;
    // Where the editor differs from the standard line edit on purpose, what it does instead, made
    // of what the standard line edit does; the row says why.
    void (*differs)(State &expected) = nullptr;
};

void PrintTo(const State &state, std::ostream *out)
{
    *out << '"' << state.text.toStdString() << "\" caret " << state.caret << " anchor "
         << state.anchor << " clipboard \"" << state.clipboard.left(40).toStdString()
         << "\" selection \"" << state.selection.left(40).toStdString() << "\" shortcuts "
         << state.shortcuts << " signals (" << state.signalLog.join(u' ').toStdString() << ") view "
         << state.viewStart << " caret drawn " << state.caretDrawn;
}

QString typedText(const char16_t *text)
{
    return QString::fromUtf16(text);
}

void write(QLineEdit &edit, const QString &text, int caret)
{
    edit.setText(text);
    edit.setCursorPosition(caret);
}

void write(LineEditor &edit, const QString &text, int caret)
{
    edit.replaceText(text, caret);
}

template<typename Event> void sendDrag(QWidget &widget, int x, const char16_t *text = u"5")
{
    QMimeData data;
    data.setText(QString::fromUtf16(text));
    Event event(QPoint(x, widget.height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

template<typename Edit> void play(Edit &widget, const Step &step)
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
    } else if (const auto *written = std::get_if<Write>(&step)) {
        write(widget, typedText(written->text),
              written->caret < 0 ? widget.cursorPosition() : written->caret);
    } else if (const auto *compose = std::get_if<Compose>(&step)) {
        QInputMethodEvent event(typedText(compose->preedit), {});
        event.setCommitString(typedText(compose->commit));
        QApplication::sendEvent(&widget, &event);
    } else if (const auto *over = std::get_if<DragOver>(&step)) {
        sendDrag<QDragEnterEvent>(widget, over->x);
        sendDrag<QDragMoveEvent>(widget, over->x);
    } else if (std::holds_alternative<DragAway>(step)) {
        QDragLeaveEvent event;
        QApplication::sendEvent(&widget, &event);
    } else if (const auto *drop = std::get_if<Drop>(&step)) {
        sendDrag<QDropEvent>(widget, drop->x);
    }
}

// Whether the widget shows a caret: a dark column most of the line's height, where the caret is.
bool showsCaret(QWidget &widget)
{
    const QRect caret = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QImage picture = widget.grab().toImage();
    const int x = caret.center().x();
    int dark = 0;
    for (int y = caret.top(); y <= caret.bottom() && y < picture.height(); ++y) {
        for (const int column : {x - 1, x, x + 1}) {
            if (qGray(picture.pixel(column, y)) < 100) {
                ++dark;
                break;
            }
        }
    }
    return dark >= caret.height() * 3 / 4;
}

int viewStartOf(QLineEdit &edit, QPoint at)
{
    return edit.cursorPositionAt(at);
}

int viewStartOf(const LineEditor &edit, QPoint at)
{
    return edit.indexAt(at);
}

template<typename Edit> void logSignals(Edit &edit, QStringList &log)
{
    QObject::connect(&edit, &Edit::textChanged, [&log] { log << QStringLiteral("text"); });
    QObject::connect(&edit, &Edit::selectionChanged,
                     [&log] { log << QStringLiteral("selection"); });
    QObject::connect(&edit, &Edit::cursorPositionChanged, [&log](int from, int to) {
        log << QStringLiteral("caret %1-%2").arg(from).arg(to);
    });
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
    State state;
    state.text = edit.text();
    state.caret = caret;
    state.anchor = anchor;
    state.clipboard = clipboard->text();
    if (clipboard->supportsSelection())
        state.selection = clipboard->text(QClipboard::Selection);
    return state;
}

template<typename Edit> State run(const Row &row)
{
    QWidget window;
    window.resize(300, 40);
    QWidget elsewhere(&window);
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.setGeometry(290, 0, 10, 10);
    Edit edit(&window);
    edit.setGeometry(10, 10, 278, 22);
    int shortcuts = 0;
    for (const QKeyCombination keys : {Qt::ALT | Qt::Key_M, Qt::CTRL | Qt::ALT | Qt::Key_M}) {
        auto *shortcut = new QShortcut(QKeySequence(keys), &window);
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, [&shortcuts] { ++shortcuts; });
    }
    window.show();
    // Painted, as a user sees it: the standard line edit places its text only as it paints.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (row.checks & kElsewhere)
        elsewhere.setFocus();
    else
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
    QStringList log;
    logSignals(edit, log);
    for (const Step &step : row.steps) {
        play(edit, step);
        edit.repaint();
    }
    State state = stateOf(edit);
    state.shortcuts = shortcuts;
    if (row.checks & kSignals)
        state.signalLog = log;
    if (row.checks & kView)
        state.viewStart = viewStartOf(edit, QPoint(4, edit.height() / 2));
    if (row.checks & kCaret)
        state.caretDrawn = showsCaret(edit);
    return state;
}

// 404 characters, longer than the line shows, and the same with a character appended.
constexpr const char16_t *kLongSum =
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+"
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+"
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+"
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+"
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+";
constexpr const char16_t *kLongerSum =
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+"
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+"
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+"
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+"
    u"1+2+3+4+5+6+7+8+9+1+2+3+4+5+6+7+8+9+1+2+3+4+7";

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
        // The word deletes at the ends of the line, where there is no word to take.
        {"ctrl backspace at the start",
         u"12+3",
         0,
         0,
         {ctrl(Qt::Key_Backspace), ctrl(Qt::Key_Backspace)}},
        {"ctrl backspace at the start with a selection", u"12+3", 2, 0, {ctrl(Qt::Key_Backspace)}},
        // The standard line edit deletes the character after the caret here, on every press;
        // the editor loses nothing, as with Ctrl+Backspace.
        {"ctrl shift backspace at the start",
         u"12+3",
         0,
         0,
         {ctrlShift(Qt::Key_Backspace), ctrlShift(Qt::Key_Backspace)},
         0,
         [](State &expected) {
             expected.text = QStringLiteral("12+3");
         }},
        {"ctrl shift backspace at the start with a selection",
         u"12+3",
         2,
         0,
         {ctrlShift(Qt::Key_Backspace)}},
        {"ctrl delete at the end", u"12+3", 4, 4, {ctrl(Qt::Key_Delete), ctrl(Qt::Key_Delete)}},
        {"ctrl delete at the end with a selection", u"12+3", 2, 4, {ctrl(Qt::Key_Delete)}},
        {"ctrl shift delete at the end", u"12+3", 4, 4, {ctrlShift(Qt::Key_Delete)}},
        {"ctrl shift delete at the end with a selection",
         u"12+3",
         2,
         4,
         {ctrlShift(Qt::Key_Delete)}},
        {"alt backspace", u"12+345", 6, 6, {alt(Qt::Key_Backspace)}},
        {"ctrl k", u"12+345", 2, 2, {ctrl(Qt::Key_K)}},
        // Alt and Ctrl+Alt (AltGr) combinations: the window's shortcut where it has one, typed
        // text where it has none.
        {"alt letter of a window shortcut", u"12", 2, 2, {alt(Qt::Key_M)}},
        {"ctrl alt letter of a window shortcut",
         u"12",
         2,
         2,
         {Press {Qt::Key_M, Qt::ControlModifier | Qt::AltModifier}}},
        {"alt letter without a shortcut", u"12", 2, 2, {alt(Qt::Key_N)}},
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
        {"signals of undo", u"12", 2, 2, {Type {u"34"}, ctrl(Qt::Key_Z)}, kSignals},
        {"signals of redo",
         u"12",
         2,
         2,
         {Type {u"3"}, ctrl(Qt::Key_Z), ctrlShift(Qt::Key_Z)},
         kSignals},
        // The standard line edit selects the text again without saying so; the editor tells
        // that the selection changed, as for any other change of it.
        {"signals of undoing a deleted selection",
         u"12+345",
         1,
         4,
         {Press {Qt::Key_Delete}, ctrl(Qt::Key_Z)},
         kSignals,
         [](State &expected) {
             expected.signalLog << QStringLiteral("selection");
         }},
        // Input methods.
        {"signals of an input method's commit",
         u"12",
         1,
         1,
         {Compose {u"\u0436"}, Compose {u"", u"\u0436\u0438"}},
         kSignals},
        {"signals of an input method's commit over a selection",
         u"12+3",
         1,
         3,
         {Compose {u"", u"7"}},
         kSignals},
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
        // A program writes the text anew: the view stays while the caret is in it.
        {"write with the caret near the start",
         kLongSum,
         404,
         404,
         {home, right, right, right, Write {kLongerSum}},
         kView},
        {"write with the caret in a scrolled view",
         kLongSum,
         404,
         404,
         {Click {100}, Write {kLongerSum}},
         kView},
        // Text dragged over the line from another program.
        // The standard line edit moves its caret there too, but draws it only where its blinking
        // caret happened to be on when the keyboard last left it: never in a line that has not
        // had the keyboard. The editor always shows where the text would drop.
        {"drop caret",
         u"12+345",
         6,
         6,
         {DragOver {30}},
         kCaret | kElsewhere,
         [](State &expected) {
             expected.caretDrawn = 1;
         }},
        {"drop caret gone with the drag",
         u"12+345",
         6,
         6,
         {DragOver {30}, DragAway {}},
         kCaret | kElsewhere},
        {"drop", u"12+345", 6, 6, {DragOver {30}, Drop {30}}, kCaret | kElsewhere},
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
    State expected = run<QLineEdit>(row);
    if (row.differs)
        row.differs(expected);
    const State ours = run<OurEditor>(row);
    EXPECT_EQ(ours, expected);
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
