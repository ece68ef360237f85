// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor tells its users beside its text: the signals of each change and an input
// method's view of the text. (A screen reader's events are checked end to end, over AT-SPI.)
#include "elements/widgets/lineedit/lineeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace velmo {
namespace {

class LineModelTest : public testing::Test
{
protected:
    LineModelTest()
    {
        m_editor.setGeometry(10, 10, 278, 22);
        m_window.resize(300, 40);
        m_window.show();
        m_window.activateWindow();
        m_editor.setFocus();
    }

    QWidget m_window;
    LineEditor m_editor {QString(), &m_window};
};

struct SignalCase
{
    const char *name;
    const char16_t *before;
    int anchor;
    int caret;
    const char16_t *after;
    bool textChanges;
    bool caretMoves;
    bool selectionChanges;
};

// Setting a text raises each signal whose subject changed, and only those.
TEST_F(LineModelTest, SetTextRaisesTheSignalsOfWhatChanged)
{
    const SignalCase cases[] = {
        {"new text, caret to its end", u"12", 1, 1, u"345", true, true, false},
        {"same text, caret to its end", u"12", 1, 1, u"12", false, true, false},
        {"same text at its end", u"12", 2, 2, u"12", false, false, false},
        {"new text of the same length", u"12", 2, 2, u"34", true, false, false},
        {"a selection dropped", u"12+3", 0, 4, u"12+3", false, false, true},
        {"a selection dropped, caret moves", u"12+3", 4, 0, u"5", true, true, true},
    };
    for (const SignalCase &row : cases) {
        SCOPED_TRACE(row.name);
        m_editor.setText(QString::fromUtf16(row.before));
        m_editor.setSelection(row.anchor, row.caret - row.anchor);
        QSignalSpy text(&m_editor, &LineEditor::textChanged);
        QSignalSpy caret(&m_editor, &LineEditor::cursorPositionChanged);
        QSignalSpy selection(&m_editor, &LineEditor::selectionChanged);
        m_editor.setText(QString::fromUtf16(row.after));
        EXPECT_EQ(text.size(), row.textChanges ? 1 : 0);
        EXPECT_EQ(caret.size(), row.caretMoves ? 1 : 0);
        EXPECT_EQ(selection.size(), row.selectionChanges ? 1 : 0);
        if (row.caretMoves) {
            EXPECT_EQ(caret.front().at(1).toInt(), m_editor.text().size());
        }
    }
}

TEST_F(LineModelTest, TheCaretFollowsWhatIsInserted)
{
    m_editor.setText(QStringLiteral("1+2"));
    m_editor.setCursorPosition(1);
    QSignalSpy caret(&m_editor, &LineEditor::cursorPositionChanged);
    m_editor.insert(QStringLiteral("00"));
    EXPECT_EQ(m_editor.text(), QStringLiteral("100+2"));
    EXPECT_EQ(m_editor.cursorPosition(), 3);
    ASSERT_EQ(caret.size(), 1);
    EXPECT_EQ(caret.front().at(0).toInt(), 1);
    EXPECT_EQ(caret.front().at(1).toInt(), 3);
}

// A middle click puts the caret where it lands, dropping the selection, so that the pasted
// selection of another program goes in there when the button is let go.
TEST_F(LineModelTest, AMiddleClickPutsTheCaretWhereItLands)
{
    m_editor.setText(QStringLiteral("12+345"));
    m_editor.setSelection(0, 2);
    const int place = 5;
    const QPoint at = m_editor.characterRect(place).topLeft() + QPoint(0, 5);
    QTest::mousePress(&m_editor, Qt::MiddleButton, Qt::NoModifier, at);
    EXPECT_EQ(m_editor.cursorPosition(), place);
    EXPECT_FALSE(m_editor.hasSelectedText());
    QTest::mouseRelease(&m_editor, Qt::MiddleButton, Qt::NoModifier, at);
}

// An input method sees about 512 characters on each side of the caret; the offsets it sends
// back count from the same place, and the stretch never cuts a character in two.
TEST_F(LineModelTest, InputMethodOffsetsCountFromTheStretchItSees)
{
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += emoji;
    m_editor.setText(text);
    for (const int caret : {1200, 1202, 1998, 2000}) {
        SCOPED_TRACE(caret);
        m_editor.setCursorPosition(caret);
        const QString around = m_editor.inputMethodQuery(Qt::ImSurroundingText).toString();
        const int local = m_editor.inputMethodQuery(Qt::ImCursorPosition).toInt();
        ASSERT_FALSE(around.isEmpty());
        EXPECT_FALSE(around.front().isLowSurrogate());
        EXPECT_FALSE(around.back().isHighSurrogate());
        const int start = m_editor.inputMethodQuery(Qt::ImAbsolutePosition).toInt() - local;
        EXPECT_EQ(text.mid(start, around.size()), around);
        EXPECT_EQ(start + local, caret);
        EXPECT_EQ(around.size(), std::min<qsizetype>(caret + 512, text.size()) - (caret - 512));

        QInputMethodEvent select(QString(), {{QInputMethodEvent::Selection, local - 4, 4, {}}});
        QApplication::sendEvent(&m_editor, &select);
        EXPECT_EQ(m_editor.selectionStart(), caret - 4);
        EXPECT_EQ(m_editor.cursorPosition(), caret);
        EXPECT_EQ(m_editor.inputMethodQuery(Qt::ImAnchorPosition).toInt(), local - 4)
            << "the anchor counts from the stretch too";
    }
}

struct StretchEdge
{
    const char *name;
    QString text;
    int caret;
    int start;
    int end;
};

// Where 512 characters from the caret fall inside a surrogate pair, the stretch takes the pair
// whole.
TEST_F(LineModelTest, TheInputMethodsStretchTakesAPairCutAtItsEdgeWhole)
{
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    const QString pairs = emoji.repeated(300);
    const QString ascii = QStringLiteral("1+").repeated(300);
    const StretchEdge cases[] = {
        {"first edge inside a pair", pairs + ascii, 701, 188, 1200},
        {"last edge inside a pair", ascii + pairs, 99, 0, 612},
    };
    for (const StretchEdge &row : cases) {
        SCOPED_TRACE(row.name);
        m_editor.setText(row.text);
        m_editor.setCursorPosition(row.caret);
        const QString around = m_editor.inputMethodQuery(Qt::ImSurroundingText).toString();
        const int local = m_editor.inputMethodQuery(Qt::ImCursorPosition).toInt();
        EXPECT_EQ(row.caret - local, row.start);
        EXPECT_EQ(row.caret - local + around.size(), row.end);
    }
}

// While an input method composes, the caret it is told of is inside the unfinished text, so
// that its candidate window stays beside what is typed.
TEST_F(LineModelTest, TheCaretRectangleWhileComposingIsInTheUnfinishedText)
{
    m_editor.setText(QStringLiteral("12"));
    m_editor.setCursorPosition(1);
    const QRect before = m_editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QString composing = QStringLiteral("жжж");
    QInputMethodEvent event(composing, {{QInputMethodEvent::Cursor, 3, 1, {}}});
    QApplication::sendEvent(&m_editor, &event);
    const QRect during = m_editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_NEAR(during.x() - before.x(), m_editor.fontMetrics().horizontalAdvance(composing), 2);
    EXPECT_EQ(during.y(), before.y());
}

struct MoveCase
{
    const char *name;
    bool click;
    int caretAfter;
};

// A move of the caret while an input method composes ends the composition: the caret moves, not
// the unfinished text, which the input method is asked to finish.
TEST_F(LineModelTest, AMoveDuringCompositionEndsIt)
{
    const MoveCase cases[] = {{"arrow key", false, 3}, {"click", true, 1}};
    for (const MoveCase &row : cases) {
        SCOPED_TRACE(row.name);
        m_editor.setText(QStringLiteral("12+345"));
        m_editor.setCursorPosition(2);
        QInputMethodEvent composing(QStringLiteral("ж"), {});
        QApplication::sendEvent(&m_editor, &composing);
        if (row.click)
            QTest::mouseClick(&m_editor, Qt::LeftButton, Qt::NoModifier,
                              m_editor.characterRect(1).topLeft() + QPoint(0, 5));
        else
            QTest::keyClick(&m_editor, Qt::Key_Right);
        EXPECT_EQ(m_editor.cursorPosition(), row.caretAfter);
        EXPECT_EQ(m_editor.inputMethodQuery(Qt::ImSurroundingText).toString(),
                  QStringLiteral("12+345"));
        QInputMethodEvent typed(QStringLiteral("z"), {});
        QApplication::sendEvent(&m_editor, &typed);
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("z"));
        QApplication::sendEvent(&m_editor, &committed);
        EXPECT_EQ(m_editor.text().mid(row.caretAfter, 1), QStringLiteral("z"));
    }
}

// The input method hears of every move of the caret, so its window follows it.
TEST_F(LineModelTest, TheInputMethodFollowsTheCaret)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    ASSERT_EQ(QGuiApplication::focusObject(), &m_editor);
    m_editor.setText(QStringLiteral("12+345"));
    QSignalSpy moved(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged);
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_7, Qt::Key_Right, Qt::Key_Backspace}) {
        const qsizetype before = moved.size();
        QTest::keyClick(&m_editor, key);
        EXPECT_GT(moved.size(), before) << "key " << key;
    }
}

} // namespace
} // namespace velmo
