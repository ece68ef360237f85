// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/link.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/tooltipcontroller.h"
#include "tests/elements/widgets/picturehelpers.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEnterEvent>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <string>

namespace velmo {
namespace {

// Drives a tooltip through its whole life without waiting: enter and leave events are sent
// straight to a button, and the controller's delay and show timers are ticked by hand. An enter
// arms the delay timer, its tick shows the tip and starts the show timer, and that timer, a press
// or a leave ends the tip. The fixture holds a button with a hint and looks up the controller that
// belongs to it. Separate cases cover attaching, the look of the tip window and its lifetime.
class ToolTipTest : public testing::Test
{
protected:
    ToolTipTest() { m_form.show(); }

    // The event is delivered synchronously, so the controller has reacted when this returns and
    // the real pointer plays no part.
    void pointerEnters()
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), m_button.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&m_button, &enter);
    }
    void pointerLeaves()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&m_button, &leave);
    }
    // The timers are driven by hand: a test that waited would depend on the machine's load.
    void elapse(const QBasicTimer &timer)
    {
        // A stopped timer has no id to send. The assertion leaves only this helper, not the
        // calling test, though the failure is still recorded.
        ASSERT_TRUE(timer.isActive());
        // The controller has two timers, so the tick carries the id of the one that is meant to
        // run out.
        QTimerEvent tick(timer.timerId());
        QApplication::sendEvent(m_tip, &tick);
    }
    /// The interval the event loop runs `timer` with, in milliseconds, or -1 when it does not.
    int intervalOf(const QBasicTimer &timer) const
    {
        // QBasicTimer does not tell its interval, so it is looked up by id among the timers that
        // the event dispatcher holds for the controller.
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(m_tip);
        for (const QAbstractEventDispatcher::TimerInfo &info : timers) {
            if (info.timerId == timer.timerId())
                return info.interval;
        }
        return -1;
    }
    // Leaves the tip visible with its show timer running. The pointer must count as outside
    // beforehand, or the enter would not arm the delay.
    void showTip()
    {
        pointerEnters();
        elapse(m_tip->delayTimer());
        ASSERT_TRUE(m_tip->isShowing());
    }

    QWidget m_form;
    // A child of the form but also a member declared after it: it is destroyed first and so
    // detaches itself before the form would delete its children.
    THIImgBtn m_button {&m_form, QRect(10, 10, 30, 30), plainPicture({30, 30}, Qt::red),
                        plainPicture({30, 30}, Qt::green), QStringLiteral("Закрыть")};
    // Only looked up, not created: building the button with a hint has already attached the
    // controller. The order of the members matters here.
    ToolTipController *m_tip = ToolTipController::of(&m_button);
    OpenGate m_gate;
};

TEST(ToolTipAttachTest, OnlyControlsWithAHintGetATooltip)
{
    QWidget form;
    QLineEdit plain(&form);
    QLineEdit hinted(&form);
    // Without a hint no controller is made, so the later lookup for this control gives null as
    // well.
    EXPECT_EQ(ToolTipController::attach(&plain, QString()), nullptr);
    EXPECT_NE(ToolTipController::attach(&hinted, QStringLiteral("Точка")), nullptr);
    EXPECT_EQ(ToolTipController::of(&plain), nullptr);
    ASSERT_NE(ToolTipController::of(&hinted), nullptr);
    EXPECT_EQ(ToolTipController::of(&hinted)->hint(), QStringLiteral("Точка"));
    // Assistive technology reads the hint as the control's description.
    EXPECT_EQ(hinted.accessibleDescription(), QStringLiteral("Точка"));
    EXPECT_TRUE(plain.accessibleDescription().isEmpty());
}

TEST_F(ToolTipTest, ShowsOnlyAfterThePointerHasRestedHalfASecondForFiveSeconds)
{
    ASSERT_NE(m_tip, nullptr);
    pointerEnters();
    EXPECT_FALSE(m_tip->isShowing());
    // The interval is checked instead of waited for: half a second is 500 ms, and the five seconds
    // of the show time below are 5000 ms.
    EXPECT_EQ(intervalOf(m_tip->delayTimer()), 500);
    elapse(m_tip->delayTimer());
    EXPECT_TRUE(m_tip->isShowing());
    EXPECT_EQ(m_tip->tipWindow()->text(), QStringLiteral("Закрыть"));
    EXPECT_EQ(intervalOf(m_tip->showTimer()), 5000);
}

// Ended by its show time or by a click on the control, the tip stays quiet while the pointer
// moves on over the control, and only comes back once the pointer has left and come again.
TEST_F(ToolTipTest, OnceEndedStaysHiddenUntilThePointerLeaves)
{
    // Both endings have to lead to the same quiet state, so the same steps run once for each.
    for (const std::string way : {"show time over", "click"}) {
        SCOPED_TRACE(way);
        showTip();
        if (way == "click")
            QTest::mouseClick(&m_button, Qt::LeftButton, {}, QPoint(5, 5));
        else
            elapse(m_tip->showTimer());
        EXPECT_FALSE(m_tip->isShowing());
        // A second enter and a hover move without a leave in between stand for a pointer that
        // stays over the control. Neither may arm the delay again.
        pointerEnters();
        QHoverEvent move(QEvent::HoverMove, QPointF(7, 7), m_button.mapToGlobal(QPointF(7, 7)),
                         QPointF(5, 5));
        QApplication::sendEvent(&m_button, &move);
        EXPECT_FALSE(m_tip->delayTimer().isActive());
        pointerLeaves();
        pointerEnters();
        EXPECT_TRUE(m_tip->delayTimer().isActive());
        // Cancels the delay just armed and puts the pointer outside again, so the next round can
        // start with showTip().
        pointerLeaves();
    }
}

TEST_F(ToolTipTest, HidesWhenThePointerLeaves)
{
    showTip();
    pointerLeaves();
    EXPECT_FALSE(m_tip->isShowing());
    // The show timer has to stop with the tip, otherwise it would run out later for a tip that is
    // already gone.
    EXPECT_FALSE(m_tip->showTimer().isActive());
}

TEST_F(ToolTipTest, LeavingBeforeTheDelayCancelsIt)
{
    pointerEnters();
    pointerLeaves();
    EXPECT_FALSE(m_tip->delayTimer().isActive());
}

TEST_F(ToolTipTest, PressHidesTheTipAndStillReachesTheControl)
{
    Recorder clicks;
    link(m_button.clicked, clicks.input);
    showTip();
    QTest::mouseClick(&m_button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(m_tip->isShowing());
    // Exactly one click shows that the press which hid the tip was neither swallowed nor delivered
    // twice.
    EXPECT_EQ(clicks.received().size(), 1u);
}

TEST_F(ToolTipTest, APressOnAnotherControlHidesTheTip)
{
    // It spans x 50 to 79 and the hinted button x 10 to 39, so the two do not overlap. It has no
    // hint of its own.
    THIImgBtn other(&m_form, QRect(50, 10, 30, 30), plainPicture({30, 30}, Qt::blue),
                    plainPicture({30, 30}, Qt::yellow));
    Recorder clicks;
    link(other.clicked, clicks.input);
    showTip();
    QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(m_tip->isShowing());
    EXPECT_EQ(clicks.received().size(), 1u);
    // Back on its own control, the tip shows again after the delay.
    pointerEnters();
    // The test sends no leave before this enter, unlike after a click on the tip's own control,
    // where a leave is needed first.
    EXPECT_TRUE(m_tip->delayTimer().isActive());
}

TEST_F(ToolTipTest, TipWindowHasTheTooltipStyle)
{
    showTip();
    const QLabel *window = m_tip->tipWindow();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::ToolTip));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowTransparentForInput))
        << "clicks pass through the tip";
    EXPECT_EQ(window->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(window->font().pointSize(), 8);
    // With no margin, the single pixel that the contents rectangle loses on each side comes from
    // the border alone.
    EXPECT_EQ(window->margin(), 0);
    EXPECT_EQ(window->contentsRect(), window->rect().marginsRemoved(QMargins(1, 1, 1, 1)))
        << "the text sits right inside the one-pixel border";
    EXPECT_EQ(window->textFormat(), Qt::PlainText) << "\"&\" must show as is";
    EXPECT_EQ(window->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(window->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::ToolTipText));
}

TEST_F(ToolTipTest, TipWindowGoesWithItsControl)
{
    // Created on the heap because the test itself deletes it. The fixture's helpers serve only
    // m_button, so the enter and the tick are sent by hand below.
    auto *control = new THIImgBtn(&m_form, QRect(0, 0, 10, 10), QPixmap(), QPixmap(),
                                  QStringLiteral("Свернуть"));
    ToolTipController *tip = ToolTipController::of(control);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(control, &enter);
    QTimerEvent tick(tip->delayTimer().timerId());
    QApplication::sendEvent(tip, &tick);
    // QPointer becomes null when its object is destroyed, which makes the deletion visible without
    // touching a dangling pointer.
    const QPointer<QLabel> window = tip->tipWindow();
    ASSERT_FALSE(window.isNull());
    delete control;
    EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace velmo
