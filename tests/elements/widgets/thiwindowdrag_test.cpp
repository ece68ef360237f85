// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thiwindowdrag.h"
#include "tests/elements/widgets/picturehelpers.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Counts the presses that reach the form itself.
class Form : public QWidget
{
public:
    int presses = 0;

protected:
    // The count goes up before the base class runs. QWidget then ignores the press, so it would
    // travel on to a parent if the form had one.
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// Notes each move request instead of asking a window manager.
class RecordingDrag : public THIWindowDrag
{
public:
    using THIWindowDrag::THIWindowDrag;
    int moves = 0;
    bool wayland = false;

protected:
    // Read from a plain field, so a test can switch to the Wayland behaviour after the fixture has
    // already built the drag.
    bool systemMovesEveryButton() const override { return wayland; }

    // Returning true tells the base class that the system took over the move. Nothing really moves
    // the window, so a test can also check that its position stayed the same.
    bool startMove(QWindow &) override
    {
        ++moves;
        return true;
    }
};

class WindowDragTest : public testing::Test
{
protected:
    // The members are built before this body runs, so the drag is already attached when the form
    // is shown. The fixed size keeps the coordinates used in the tests valid, and the wait ensures
    // that a native window exists, because the tests send their events to windowHandle().
    WindowDragTest()
    {
        m_form.setFixedSize(300, 300);
        m_label.setGeometry(10, 60, 100, 20);
        m_form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_form));
    }

    // Events go to the native window rather than to a widget, so Qt itself finds the control under
    // the point, as it does for real input. The point is in form coordinates.
    void press(Qt::MouseButton button, QPoint at)
    {
        QTest::mousePress(m_form.windowHandle(), button, {}, at);
        QTest::mouseRelease(m_form.windowHandle(), button, {}, at);
    }

    Form m_form;
    THIImgBtn m_button {&m_form, QRect(10, 10, 30, 30), plainPicture({30, 30}, Qt::red),
                        plainPicture({30, 30}, Qt::green)};
    THIEdit m_edit {&m_form, QRect(10, 135, 278, 20)};
    // A control that leaves presses unhandled, so Qt passes them on to the form.
    QLabel m_label {QStringLiteral("label"), &m_form};
    // Declared after the form it refers to, so it is destroyed before the form.
    RecordingDrag m_drag {m_form};
};

TEST_F(WindowDragTest, LeftButtonOnTheBackgroundStartsTheSystemMoveAndNothingElse)
{
    // The point lies below every control: the lowest one, the edit box, starts at y 135 and is 20
    // high.
    press(Qt::LeftButton, QPoint(150, 250));
    EXPECT_EQ(m_drag.moves, 1);
    // Zero presses show that the drag consumed the event before the form's own handler could see
    // it.
    EXPECT_EQ(m_form.presses, 0);
}

// A window manager ends its move only when the left button comes up, so the other buttons drag
// the window themselves and must let go on release.
TEST_F(WindowDragTest, OtherButtonsOnTheBackgroundMoveTheWindowUntilReleased)
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QWindow *window = m_form.windowHandle();
        const QPoint start = m_form.pos();
        QTest::mousePress(window, button, {}, QPoint(150, 250));
        QTest::mouseMove(window, QPoint(190, 280));
        // The pointer went from (150, 250) to (190, 280), so the window has to follow by (40, 30).
        EXPECT_EQ(m_form.pos() - start, QPoint(40, 30)) << "button " << button;
        QTest::mouseRelease(window, button, {}, QPoint(150, 250));
        const QPoint released = m_form.pos();
        // No button is held any more, so this move must leave the window where the release left
        // it.
        QTest::mouseMove(window, QPoint(100, 100));
        EXPECT_EQ(m_form.pos(), released) << "button " << button << " let go";
        EXPECT_EQ(m_drag.moves, 0) << "button " << button;
        EXPECT_EQ(m_form.presses, 0) << "button " << button;
    }
}

// A Wayland client cannot move its own window: every button asks the compositor instead.
TEST_F(WindowDragTest, OnWaylandEveryButtonOnTheBackgroundStartsTheSystemMove)
{
    m_drag.wayland = true;
    const QPoint start = m_form.pos();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QWindow *window = m_form.windowHandle();
        QTest::mousePress(window, button, {}, QPoint(150, 250));
        QTest::mouseMove(window, QPoint(190, 280));
        QTest::mouseRelease(window, button, {}, QPoint(190, 280));
    }
    EXPECT_EQ(m_drag.moves, 3);
    // The pointer moved by (40, 30) during each press, so a window that dragged itself would have
    // left its start position.
    EXPECT_EQ(m_form.pos(), start) << "the window must not move itself";
    EXPECT_EQ(m_form.presses, 0);
    press(Qt::RightButton, QPoint(20, 20));
    EXPECT_EQ(m_drag.moves, 3) << "a press on a control is still the control's";
}

TEST_F(WindowDragTest, PressOnAControlNeverStartsAMove)
{
    // Each point lies inside its control. The label matters most: it leaves the press unhandled,
    // so the press reaches the form, and that still must not count as a press on the background.
    struct Target
    {
        const char *what;
        QPoint at;
    };
    const Target targets[] = {
        {"picture button", QPoint(20, 20)},
        {"edit box", QPoint(100, 140)},
        {"label", QPoint(50, 70)},
    };
    for (const Target &target : targets) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            press(button, target.at + QPoint(button == Qt::LeftButton ? 0 : 5, 0));
        EXPECT_EQ(m_drag.moves, 0) << target.what;
    }
}

TEST_F(WindowDragTest, DoubleClickOnTheBackgroundIsTwoMoveRequests)
{
    // The sequence holds two presses, and Qt delivers the second as a double-click event.
    // QWidget's default double-click handler calls mousePressEvent, so an unfiltered double click
    // would show up in the form's counter.
    QTest::mouseDClick(m_form.windowHandle(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(m_drag.moves, 2);
    EXPECT_EQ(m_form.presses, 0) << "the double click must not reach the form as a press";
}

TEST_F(WindowDragTest, ClickOnAButtonStillClicksIt)
{
    int clicks = 0;
    // The lambda writes to a local variable, which is fine here because the click is delivered
    // before the test returns.
    QObject::connect(&m_button, &QAbstractButton::clicked, &m_button, [&clicks] { ++clicks; });
    press(Qt::LeftButton, QPoint(20, 20));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace velmo
