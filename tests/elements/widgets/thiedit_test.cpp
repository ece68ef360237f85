// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/link.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "tests/elements/widgets/picturehelpers.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Checks a single-line text box: which events it raises and where its caret ends up. The fixture's
// constructor links the change event to a recorder, so a test acts on the box through write(),
// Qt's own setters or synthetic input and then compares the recorded texts with the box's state.
// The focus tests log gains and losses into one shared vector, which preserves their order. The
// box is both a member and a child of m_form, so m_form has to be declared first: the box is then
// destroyed before the parent that would otherwise delete it.
class THIEditTest : public testing::Test
{
protected:
    THIEditTest() { link(m_line.changed, m_changes.input); }

    QWidget m_form;
    THIEdit m_line {&m_form, QRect(10, 135, 278, 20)};
    Recorder m_changes;
    OpenGate m_gate;
};

TEST(THIEditCreationTest, InitialTextRaisesNoChange)
{
    OpenGate gate;
    QWidget form;
    THIEdit field(&form, QRect(0, 0, 100, 20), QStringLiteral("10"));
    Recorder changes;
    link(field.changed, changes.input);
    // Runs queued events too, so a change raised late would also be caught.
    QCoreApplication::processEvents();
    EXPECT_TRUE(changes.received().empty());
    EXPECT_EQ(field.textValue.answer(), TData("10"));
}

TEST_F(THIEditTest, EveryWriteRaisesChangeWithTheWholeText)
{
    m_line.write(TData("1+2"));
    m_line.write(TData(5));
    m_line.write(TData(2.5));
    m_line.write(TData(2.5)); // the same text again is still a change
    m_line.write(TData());
    EXPECT_EQ(m_changes.texts(), (std::vector<std::string> {"1+2", "5", "2.5", "2.5", ""}));
    EXPECT_EQ(m_line.text(), QString());
}

TEST_F(THIEditTest, TypingRaisesChange)
{
    m_form.show();
    m_line.setFocus();
    QTest::keyClick(&m_line, Qt::Key_2);
    // The Cyrillic letter has no Qt::Key name, so its code is cast and the text to insert is
    // passed explicitly.
    QTest::sendKeyEvent(QTest::Click, &m_line, Qt::Key(u'Ж'), QStringLiteral("ж"), Qt::NoModifier);
    EXPECT_EQ(m_changes.texts(), (std::vector<std::string> {"2", "2ж"}));
}

// A selectionLength of 0 means a plain caret at selectionStart. In these rows caretAfter is the
// smaller of selectionStart and the new length: a caret at 4 in "12345" ends at 2 once "12" is
// written.
struct CaretCase
{
    const char *before;
    int selectionStart;
    int selectionLength;
    const char *written;
    int caretAfter;
};

TEST_F(THIEditTest, WriteKeepsTheCaretIndexClampedToTheEnd)
{
    const CaretCase cases[] = {
        {"12345", 2, 0, "1234567", 2},
        {"12345", 5, 0, "123456", 5},
        {"12345", 4, 0, "12", 2},
        {"12345", 3, 0, "", 0},
        {"12345", 1, 2, "abcdef", 1}, // a selection counts from its start
        {"", 0, 0, "9", 0},
    };
    for (const CaretCase &row : cases) {
        // setText() moves the caret to the end, so the row's caret or selection has to be set
        // after it.
        m_line.setText(QString::fromUtf8(row.before));
        // Selecting from 1 with length 2 leaves Qt's caret at 3, yet the row expects 1. Reading
        // cursorPosition() alone would therefore not be enough for write().
        if (row.selectionLength > 0)
            m_line.setSelection(row.selectionStart, row.selectionLength);
        else
            m_line.setCursorPosition(row.selectionStart);
        m_line.write(TData(row.written));
        EXPECT_EQ(m_line.text(), QString::fromUtf8(row.written));
        EXPECT_EQ(m_line.cursorPosition(), row.caretAfter) << row.before << " -> " << row.written;
        EXPECT_FALSE(m_line.hasSelectedText());
    }
}

TEST_F(THIEditTest, FocusGainedAndLost)
{
    THIImgBtn button(&m_form, QRect(10, 160, 30, 30), plainPicture({30, 30}, Qt::red),
                     plainPicture({30, 30}, Qt::green));
    std::vector<std::string> events;
    Recorder gained([&](const TData &) { events.push_back("gained"); });
    Recorder lost([&](const TData &) { events.push_back("lost"); });
    link(m_line.focusGained, gained.input);
    link(m_line.focusLost, lost.input);
    m_form.show();
    m_form.activateWindow();
    // Qt gives a widget the keyboard focus only in an active window; without this wait no focus
    // event might arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    m_line.setFocus();
    QTest::mouseClick(&button, Qt::LeftButton);
    m_line.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(events, (std::vector<std::string> {"gained", "lost", "gained"}));
    EXPECT_TRUE(gained.received().front().isEmpty());
}

// A popup (the box's own context menu) takes the keyboard only while it is open: the box neither
// loses nor gains the focus for its users then, nor drops its selection.
TEST_F(THIEditTest, APopupTakesNoFocusFromTheBox)
{
    std::vector<std::string> events;
    Recorder gained([&](const TData &) { events.push_back("gained"); });
    Recorder lost([&](const TData &) { events.push_back("lost"); });
    link(m_line.focusGained, gained.input);
    link(m_line.focusLost, lost.input);
    m_line.setText(QStringLiteral("12+345"));
    m_line.setSelection(1, 2);
    // The events are sent straight to the box, so its handlers see the popup reason without a real
    // menu or a change of focus.
    for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent event(type, Qt::PopupFocusReason);
        QApplication::sendEvent(&m_line, &event);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(m_line.selectedText(), QStringLiteral("2+"));
}

// A button that writes into the line takes the focus from it first, which drops the selection;
// the caret still comes back at the selection's start.
TEST_F(THIEditTest, AButtonsWriteCountsFromTheSelectionTheLineHad)
{
    THIImgBtn button(&m_form, QRect(10, 160, 30, 30), plainPicture({30, 30}, Qt::red),
                     plainPicture({30, 30}, Qt::green));
    m_form.show();
    m_form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    m_line.setFocus();
    m_line.setText(QStringLiteral("12+345"));
    // Home and Right put the caret at 1, then two shifted steps select "2+" and leave the caret at
    // 3. The write below must return to 1, not 3.
    QTest::keyClick(&m_line, Qt::Key_Home);
    QTest::keyClick(&m_line, Qt::Key_Right);
    QTest::keyClick(&m_line, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&m_line, Qt::Key_Right, Qt::ShiftModifier);
    QTest::mouseClick(&button, Qt::LeftButton);
    // If the line still had the focus, its selection would still be there and the check below
    // would prove nothing about a lost one.
    ASSERT_FALSE(m_line.hasFocus());
    m_line.write(TData("12+3451"));
    EXPECT_EQ(m_line.cursorPosition(), 1);
}

// Nothing is written through write() here: answer() has to read the box's current text on each
// call, not a value kept from an earlier event.
TEST_F(THIEditTest, TextValueIsTheTextAtTheMomentOfThePull)
{
    m_line.setText(QStringLiteral("sqrt(16)"));
    EXPECT_EQ(m_line.textValue.answer(), TData("sqrt(16)"));
    m_line.clear();
    EXPECT_EQ(m_line.textValue.answer(), TData(""));
}

TEST_F(THIEditTest, BlackTextOnTheSystemWindowColour)
{
    EXPECT_EQ(m_line.palette().color(QPalette::Text), QColor(Qt::black));
    // A default-constructed QPalette is the application's palette, so this compares with the
    // current system colours, not with a fixed one.
    EXPECT_EQ(m_line.palette().color(QPalette::Base), QPalette().color(QPalette::Base));
}

// A long paste skips Qt's per-character undo steps, so it must still land exactly as a short
// one does: over the selection, with the caret after it, from the keys and the context menu.
TEST_F(THIEditTest, LongAndShortPastesReplaceTheSelectionAndLeaveTheCaretAfterThem)
{
    // 40,000 characters also exceed QLineEdit's default maximum length of 32,767, so the box must
    // allow more or the paste would be cut short.
    for (const int length : {3, 40'000}) {
        SCOPED_TRACE(length);
        const QString pasted(length, QLatin1Char('7'));
        QApplication::clipboard()->setText(pasted);
        m_line.setText(QStringLiteral("1+2+3"));
        m_line.setSelection(2, 2); // "2+"
        QTest::keyClick(&m_line, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m_line.text(), QStringLiteral("1+") + pasted + QStringLiteral("3"));
        EXPECT_EQ(m_line.cursorPosition(), 2 + length);
        // The recorder is not emptied between the two lengths, so just the latest change is
        // compared.
        EXPECT_EQ(m_changes.received().back(), TData(m_line.text().toStdString()));
    }
}

TEST_F(THIEditTest, ContextMenuPasteTakesTheSamePath)
{
    m_form.show();
    const QString pasted(40'000, QLatin1Char('1'));
    QApplication::clipboard()->setText(pasted);
    m_line.setText(QStringLiteral("2"));
    m_line.setCursorPosition(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            m_line.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&m_line, &event);
    // The menu is looked up right after the event returns, so the box has to open it without
    // blocking and keep it as a descendant.
    QMenu *menu = m_line.findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QAction *paste = THIEdit::pasteAction(*menu);
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    EXPECT_EQ(m_line.text(), pasted + QStringLiteral("2"));
    // The paste went in at 0, before the "2", so the caret belongs at 40,000, one short of the
    // end.
    EXPECT_EQ(m_line.cursorPosition(), pasted.size());
    menu->close();
}

} // namespace
} // namespace velmo
