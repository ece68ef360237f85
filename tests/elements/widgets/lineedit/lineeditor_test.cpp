// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineedit/lineeditor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace velmo {
namespace {

// Five megabytes of "1+1+…", the text a user pastes by mistake.
QString longSum()
{
    QString sum;
    while (sum.size() < (5 << 20))
        sum += QStringLiteral("1+");
    return sum;
}

class LineEditorTest : public testing::Test
{
protected:
    LineEditorTest()
    {
        m_editor.setGeometry(10, 10, 278, 20);
        m_window.resize(300, 40);
        m_window.show();
        m_editor.setFocus();
    }

    // Whether the painted editor shows dark (text) pixels between x `from` and `to`.
    bool showsTextBetween(int from, int to)
    {
        const QImage picture = m_editor.grab().toImage();
        for (int x = from; x < to; ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                if (qGray(picture.pixel(x, y)) < 100)
                    return true;
            }
        }
        return false;
    }

    QWidget m_window;
    LineEditor m_editor {QString(), &m_window};
};

// A long text is kept whole, is shown where the caret is, and takes keys as a short one does.
TEST_F(LineEditorTest, LongTextIsShownAroundTheCaretAndEdited)
{
    const QString sum = longSum();
    QApplication::clipboard()->setText(sum);
    QTest::keyClick(&m_editor, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(m_editor.text(), sum);
    EXPECT_EQ(m_editor.cursorPosition(), sum.size());
    EXPECT_TRUE(showsTextBetween(150, 270)) << "the end of the text is in view";
    EXPECT_TRUE(m_editor.rect().contains(m_editor.caretRect().center()));

    QTest::keyClick(&m_editor, Qt::Key_7, Qt::NoModifier);
    EXPECT_TRUE(m_editor.text().endsWith(QStringLiteral("+7")));
    QTest::keyClick(&m_editor, Qt::Key_Backspace);
    QTest::keyClick(&m_editor, Qt::Key_Backspace);
    EXPECT_EQ(m_editor.text(), sum.chopped(1));

    QTest::keyClick(&m_editor, Qt::Key_Home);
    EXPECT_EQ(m_editor.cursorPosition(), 0);
    EXPECT_TRUE(showsTextBetween(0, 40)) << "the start of the text is in view";
    EXPECT_EQ(m_editor.indexAt(QPoint(2, 10)), 0);

    QTest::keyClick(&m_editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&m_editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), sum.chopped(1));
}

TEST_F(LineEditorTest, TypingIsUndoneAsOneStepAndALongPasteAsAnother)
{
    QTest::keyClicks(&m_editor, QStringLiteral("12"));
    QApplication::clipboard()->setText(longSum());
    QTest::keyClick(&m_editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&m_editor, QStringLiteral("34"));

    QTest::keyClick(&m_editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_editor.text(), QStringLiteral("12") + longSum());
    QTest::keyClick(&m_editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_editor.text(), QStringLiteral("12"));
    EXPECT_EQ(m_editor.cursorPosition(), 2);
    QTest::keyClick(&m_editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_editor.text(), QString());
    EXPECT_FALSE(m_editor.isUndoAvailable());
    QTest::keyClick(&m_editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&m_editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_editor.text(), QStringLiteral("12") + longSum());

    // Deleting the whole long text can be taken back too.
    QTest::keyClick(&m_editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&m_editor, Qt::Key_Delete);
    EXPECT_EQ(m_editor.text(), QString());
    QTest::keyClick(&m_editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_editor.text(), QStringLiteral("12") + longSum());

    m_editor.setText(QStringLiteral("new"));
    EXPECT_FALSE(m_editor.isUndoAvailable()) << "a text set anew forgets the steps";
}

// The caret steps over whole characters; Backspace takes one code point, as in a standard edit.
TEST_F(LineEditorTest, CaretStepsOverWholeCharacters)
{
    const QString accented = QStringLiteral("e\u0301");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    m_editor.setText(QStringLiteral("a") + accented + emoji + QStringLiteral("b"));
    m_editor.setCursorPosition(1);
    QTest::keyClick(&m_editor, Qt::Key_Right);
    EXPECT_EQ(m_editor.cursorPosition(), 3);
    QTest::keyClick(&m_editor, Qt::Key_Right);
    EXPECT_EQ(m_editor.cursorPosition(), 5);
    QTest::keyClick(&m_editor, Qt::Key_Backspace);
    EXPECT_EQ(m_editor.text(), QStringLiteral("a") + accented + QStringLiteral("b"));
    QTest::keyClick(&m_editor, Qt::Key_Backspace);
    EXPECT_EQ(m_editor.text(), QStringLiteral("aeb"));
    QTest::keyClick(&m_editor, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(m_editor.selectedText(), QStringLiteral("e"));
    QTest::keyClick(&m_editor, Qt::Key_Delete);
    EXPECT_EQ(m_editor.text(), QStringLiteral("ab"));
}

// A text that starts right to left sits at the right side, as in the standard line edit, and a
// click lands on the character under it.
TEST_F(LineEditorTest, ARightToLeftTextSitsAtTheRightAndIsHitWhereShown)
{
    for (const char16_t *text :
         {u"\u05E9\u05DC\u05D5\u05DD 12+3", u"\u0633\u0644\u0627\u0645 12"}) {
        m_editor.setText(QString::fromUtf16(text));
        m_editor.setCursorPosition(0);
        EXPECT_TRUE(showsTextBetween(200, 275));
        EXPECT_FALSE(showsTextBetween(3, 120));
        QLineEdit standard(QString::fromUtf16(text), &m_window);
        standard.setGeometry(m_editor.geometry());
        standard.show();
        // The standard line edit places its text as it paints.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        for (int x = 4; x < 276; x += 6) {
            standard.setCursorPosition(0);
            standard.repaint();
            QTest::mouseClick(&standard, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
            EXPECT_EQ(m_editor.indexAt(QPoint(x, 10)), standard.cursorPosition()) << "x " << x;
        }
    }
}

// The menu is the standard line edit's, item for item, in whatever language the toolkit speaks,
// with a text on the clipboard and with an empty one (nothing to paste).
TEST_F(LineEditorTest, ContextMenuHasTheStandardItems)
{
    for (const QString &clipboard : {QStringLiteral("5"), QString()}) {
        SCOPED_TRACE(clipboard.toStdString());
        QLineEdit standard;
        standard.setText(QStringLiteral("1+2"));
        standard.setSelection(0, 1);
        m_editor.setText(QStringLiteral("1+2"));
        m_editor.setSelection(0, 1);
        QApplication::clipboard()->setText(clipboard);
        const std::unique_ptr<QMenu> expected(standard.createStandardContextMenu());
        const std::unique_ptr<QMenu> menu(m_editor.createStandardContextMenu());
        EXPECT_EQ(menu->parent(), &m_editor);
        ASSERT_EQ(menu->actions().size(), expected->actions().size());
        for (qsizetype i = 0; i < menu->actions().size(); ++i) {
            const QAction *ours = menu->actions().at(i);
            const QAction *theirs = expected->actions().at(i);
            EXPECT_EQ(ours->text(), theirs->text());
            EXPECT_EQ(ours->isSeparator(), theirs->isSeparator()) << i;
            EXPECT_EQ(ours->isEnabled(), theirs->isEnabled()) << theirs->text().toStdString();
        }
        // "Delete" removes the selection.
        menu->actions().at(menu->actions().size() - 3)->trigger();
        EXPECT_EQ(m_editor.text(), QStringLiteral("+2"));
    }
}

TEST_F(LineEditorTest, ScreenReadersReadTheTextCaretAndSelection)
{
    m_editor.setAccessibleName(QStringLiteral("Выражение"));
    const QString sum = longSum();
    m_editor.setText(sum);
    m_editor.setSelection(2, 3);
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(&m_editor);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::EditableText);
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Выражение"));
    EXPECT_EQ(line->text(QAccessible::Value), sum);
    EXPECT_TRUE(line->state().editable);

    QAccessibleTextInterface *text = line->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), sum.size());
    EXPECT_EQ(text->cursorPosition(), 5);
    EXPECT_EQ(text->text(0, 4), QStringLiteral("1+1+"));
    ASSERT_EQ(text->selectionCount(), 1);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(2, 5));
    // A screen reader selects by start and end.
    text->setSelection(0, 1, 4);
    EXPECT_EQ(m_editor.selectionStart(), 1);
    EXPECT_EQ(m_editor.selectedText(), QStringLiteral("+1+"));

    text->setCursorPosition(sum.size());
    EXPECT_EQ(m_editor.cursorPosition(), sum.size());
    m_editor.repaint();
    const QRect last = text->characterRect(static_cast<int>(sum.size()) - 1);
    EXPECT_FALSE(last.isEmpty()) << "the character before the caret is in view";
    EXPECT_EQ(text->offsetAtPoint(last.center()), sum.size() - 1);

    line->editableTextInterface()->insertText(0, QStringLiteral("2*"));
    EXPECT_TRUE(m_editor.text().startsWith(QStringLiteral("2*1+1")));
}

TEST_F(LineEditorTest, InputMethodsComposeAtTheCaretAndSeeTheTextAroundIt)
{
    const QString sum = longSum();
    m_editor.setText(sum);
    m_editor.setCursorPosition(1000);

    QInputMethodEvent composing(QStringLiteral("ж"), {});
    QApplication::sendEvent(&m_editor, &composing);
    EXPECT_EQ(m_editor.text(), sum) << "unfinished text is shown, not inserted";
    m_editor.repaint();

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("жи"));
    QApplication::sendEvent(&m_editor, &commit);
    EXPECT_EQ(m_editor.text().mid(998, 6), QStringLiteral("1+жи1+"));
    EXPECT_EQ(m_editor.cursorPosition(), 1002);

    m_editor.repaint();
    const QString around = m_editor.inputMethodQuery(Qt::ImSurroundingText).toString();
    const int caret = m_editor.inputMethodQuery(Qt::ImCursorPosition).toInt();
    EXPECT_LT(around.size(), 2000) << "an input method sees a stretch, not megabytes";
    EXPECT_EQ(around.mid(caret - 2, 4), QStringLiteral("жи1+"));
    EXPECT_TRUE(m_editor.inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_TRUE(
        m_editor.rect().intersects(m_editor.inputMethodQuery(Qt::ImCursorRectangle).toRect()));
}

} // namespace
} // namespace velmo
