// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/link.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/tooltipcontroller.h"
#include "tests/elements/widgets/picturehelpers.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Checks a picture button: which of its two pictures it paints, what a click does, its stacking
// order and its tooltip. The pictures are plain red and plain green, so one painted pixel tells
// which is showing. Pointer movement is simulated by sending enter and leave events straight to
// the button, and the result is read back from its painted face.
const QColor kNormal(200, 0, 0);
const QColor kHover(0, 200, 0);

// The button exists before the constructor body runs, so showing the form shows it as well. A
// button that a test adds later stays hidden until it is shown itself.
class THIImgBtnTest : public testing::Test
{
protected:
    THIImgBtnTest() { m_form.show(); }

    void pointerEnters()
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&m_button, &enter);
    }
    void pointerLeaves()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&m_button, &leave);
    }
    QColor shown() { return paintedColour(m_button, QPoint(3, 3)); }

    QWidget m_form;
    THIImgBtn m_button {&m_form, QRect(10, 20, 30, 30), plainPicture({30, 30}, kNormal),
                        plainPicture({30, 30}, kHover)};
    OpenGate m_gate;
};

struct PictureCase
{
    const char *state;
    bool pointerOver;
    bool pressed;
    bool focused;
    QColor expected;
};

// Being pressed overrides the pointer, and focus changes nothing: "pointer over, pressed" expects
// the normal picture, "focused, pointer over" the hover one.
TEST_F(THIImgBtnTest, HoverPictureOnlyWhileThePointerIsOverAndNotPressed)
{
    const PictureCase cases[] = {
        {"idle", false, false, false, kNormal},
        {"pointer over", true, false, false, kHover},
        {"pointer over, pressed", true, true, false, kNormal},
        {"focused", false, false, true, kNormal},
        {"focused, pointer over", true, false, true, kHover},
    };
    for (const PictureCase &row : cases) {
        if (row.pointerOver)
            pointerEnters();
        m_button.setDown(row.pressed);
        if (row.focused)
            m_button.setFocus();
        EXPECT_EQ(shown(), row.expected) << row.state;
        EXPECT_EQ(m_button.showsHoverPicture(), row.expected == kHover) << row.state;
        // One button serves all rows, so its state is undone here; otherwise a hover or press
        // would leak into the next row.
        pointerLeaves();
        m_button.setDown(false);
        m_button.clearFocus();
    }
}

TEST_F(THIImgBtnTest, PointerLeavingBringsBackTheNormalPicture)
{
    pointerEnters();
    pointerLeaves();
    EXPECT_EQ(shown(), kNormal);
}

// A 20×10 picture on a 40×10 button covers x from 0 to 19. Pixel (19, 9) is its last one and (30,
// 5) lies beyond it.
TEST_F(THIImgBtnTest, PictureIsDrawnUnscaledAtTheTopLeft)
{
    THIImgBtn wide(&m_form, QRect(0, 0, 40, 10), plainPicture({20, 10}, kNormal),
                   plainPicture({20, 10}, kHover));
    const QImage face = wide.grab().toImage();
    EXPECT_EQ(face.pixelColor(0, 0), kNormal);
    EXPECT_EQ(face.pixelColor(19, 9), kNormal);
    EXPECT_NE(face.pixelColor(30, 5), kNormal) << "the picture is not stretched";
}

TEST_F(THIImgBtnTest, ClickRaisesOneEmptyEvent)
{
    Recorder clicks;
    link(m_button.clicked, clicks.input);
    QTest::mouseClick(&m_button, Qt::LeftButton);
    ASSERT_EQ(clicks.received().size(), 1u);
    EXPECT_TRUE(clicks.received().front().isEmpty());
}

TEST_F(THIImgBtnTest, ClickGivesTheButtonTheFocus)
{
    QTest::mouseClick(&m_button, Qt::LeftButton);
    // focusWidget() names the child that last took the focus within the form, even if the window
    // is not active, so no wait for activation is needed.
    EXPECT_EQ(m_form.focusWidget(), &m_button);
}

TEST_F(THIImgBtnTest, BringToFrontPutsItAboveASiblingOnTheSamePlace)
{
    THIImgBtn other(&m_form, m_button.geometry(), plainPicture({30, 30}, kHover),
                    plainPicture({30, 30}, kHover));
    // childAt() skips hidden widgets, and a child added to a visible form starts hidden. Once
    // shown, the later sibling lies on top, which the assertion below confirms before the order is
    // changed.
    other.show();
    const QPoint inside = m_button.geometry().center();
    ASSERT_EQ(m_form.childAt(inside), &other);
    m_button.bringToFront();
    EXPECT_EQ(m_form.childAt(inside), &m_button);
}

TEST_F(THIImgBtnTest, TooltipOnlyWithAHint)
{
    THIImgBtn hinted(&m_form, QRect(0, 0, 30, 30), plainPicture({30, 30}, kNormal),
                     plainPicture({30, 30}, kHover), QStringLiteral("Закрыть"));
    EXPECT_EQ(ToolTipController::of(&m_button), nullptr);
    ASSERT_NE(ToolTipController::of(&hinted), nullptr);
    EXPECT_EQ(ToolTipController::of(&hinted)->hint(), QStringLiteral("Закрыть"));
}

} // namespace
} // namespace velmo
