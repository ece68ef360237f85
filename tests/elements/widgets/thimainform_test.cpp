// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/link.h"
#include "elements/widgets/thimainform.h"
#include "elements/widgets/windowframe.h"
#include "tests/elements/widgets/formfixture.h"
#include "tests/elements/widgets/picturehelpers.h"
#include "tests/support/recorder.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace velmo {
namespace {

// Checks the frameless main window and the framed dialogs it owns: placement, painting, shape,
// start-up, opening and closing. Constructing a form places it and puts a start action on
// StartupList; running the list raises the form's created event and then shows a main window,
// while a dialog stays hidden until open(). Placement is tested against screens of known size, and
// painting by grabbing the window and reading single pixels.
const QString kCaption = QStringLiteral("Velmo калькулятор+ v 1.0");

// GoogleTest wants one fixture class per suite, so this empty class gives the tests a suite name
// of their own, apart from DialogTest.
class THIMainFormTest : public FormFixture
{ };

struct CentringCase
{
    int screenWidth;
    int screenHeight;
    QPoint expected;
};

// The position is (screen - window) / 2 for each axis. 1025 gives 725 / 2 = 362, the same as 1024
// does. For 201 the result is -99 / 2 = -49, where rounding down would give -50.
TEST_F(THIMainFormTest, CentredByIntegerDivisionTowardZero)
{
    const CentringCase cases[] = {
        {1024, 768, {362, 234}},
        {1025, 769, {362, 234}},
        {300, 300, {0, 0}},
        {201, 101, {-49, -99}}, // a screen smaller than the window: rounded toward zero
    };
    for (const CentringCase &row : cases) {
        FixedScreen screen(row.screenWidth, row.screenHeight);
        // The screen is installed before the form is built, because the form works out its
        // position in its constructor. Reverse destruction then removes the form first, while the
        // screen still exists.
        InstalledService installed(&Services::setScreen, static_cast<ScreenService *>(&screen));
        THIMainForm form(kCaption, QSize(300, 300));
        EXPECT_EQ(form.pos(), row.expected) << row.screenWidth << "x" << row.screenHeight;
    }
}

// An empty expected value means that the window is left where it is.
struct RecentringCase
{
    const char *name;
    QMarginsF reported; // left, top, right, bottom
    std::optional<QPoint> expected;
};

// A 193×144 dialog first centred on a 1280×1024 screen by a frame of 3, 22, 3 and 3 pixels, then
// told its real frame.
TEST(FramePlacementTest, RecentredOnceByAFrameReportedLateOfAnotherOuterSize)
{
    const QMarginsF assumed(3, 22, 3, 3);
    // Only the outer size matters. The assumed frame makes 199×169, placed at (540, 427). A frame
    // of 1, 24, 5 and 1 adds up to the same size, so nothing moves. "thinner and lower" makes
    // 197×148, so x = 1083 / 2 = 541 and y = 876 / 2 = 438.
    const RecentringCase cases[] = {
        {"the same frame", assumed, std::nullopt},
        {"the same outer size, split otherwise", {1, 24, 5, 1}, std::nullopt},
        {"thinner and lower", {2, 2, 2, 2}, QPoint(541, 438)},
        {"taller and wider", {4, 30, 4, 4}, QPoint(539, 423)},
        {"taller alone", {3, 29, 3, 3}, QPoint(540, 424)},
        {"wider alone", {6, 22, 6, 3}, QPoint(537, 427)},
        {"in fractions of a pixel", {2.5, 22.5, 2.5, 3.5}, QPoint(541, 427)},
    };
    for (const RecentringCase &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(recentredFramePosition(QSize(193, 144), assumed, row.reported, QSize(1280, 1024)),
                  row.expected);
    }
}

TEST_F(THIMainFormTest, MainWindowSettings)
{
    THIMainForm form(kCaption, QSize(300, 300));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.windowTitle(), kCaption);
    EXPECT_EQ(form.size(), QSize(300, 300));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
    EXPECT_EQ(form.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.font().pointSize(), 8);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(THIMainForm::mainForm(), &form);
}

TEST_F(THIMainFormTest, StartActionRaisesCreationThenShows)
{
    THIMainForm form(kCaption, QSize(300, 300));
    // One entry is added per creation event, so comparing with a single false proves both that the
    // event came once and that the window was still hidden.
    std::vector<bool> visibleAtCreation;
    Recorder created([&](const TData &) { visibleAtCreation.push_back(form.isVisible()); });
    link(form.created, created.input);
    ASSERT_EQ(StartupList::size(), 1);
    StartupList::run();
    EXPECT_EQ(visibleAtCreation, std::vector<bool> {false});
    EXPECT_TRUE(form.isVisible());
}

TEST_F(THIMainFormTest, StartActionOfAFormAlreadyGoneDoesNothing)
{
    // The form queues its start action and is gone before the list runs, so the action must not
    // reach the deleted form. mainForm() has to be null again as well, not left dangling.
    delete new THIMainForm(kCaption, QSize(300, 300));
    StartupList::run();
    EXPECT_EQ(THIMainForm::mainForm(), nullptr);
}

// The picture is 160 pixels high, so row 159 is its last one; row 200 lies below it and takes the
// palette's button colour.
TEST_F(THIMainFormTest, PaintsThePictureAndButtonFaceBeyondIt)
{
    THIMainForm form(kCaption, QSize(300, 300));
    form.setBackground(plainPicture({300, 160}, QColor(10, 20, 30)).toImage());
    const QImage painted = form.grab().toImage();
    EXPECT_EQ(painted.pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(painted.pixelColor(5, 159), QColor(10, 20, 30));
    EXPECT_EQ(painted.pixelColor(5, 200), form.palette().color(QPalette::Button));
}

TEST_F(THIMainFormTest, PictureAlphaIsNotBlended)
{
    // The format is not premultiplied, so the colour survives in the pixels although their alpha
    // is 0. Blending would let the ground show through instead of (10, 20, 30).
    QImage picture(300, 300, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 0));
    THIMainForm form(kCaption, QSize(300, 300));
    form.setBackground(picture);
    EXPECT_EQ(paintedColour(form, QPoint(100, 100)), QColor(10, 20, 30));
}

TEST_F(THIMainFormTest, ShapeLeavesOutKeyColourPixels)
{
    QImage picture = plainPicture({300, 300}, Qt::darkBlue).toImage();
    {
        // The inner block ends the painter before the picture is handed to the form, so the
        // drawing is finished by then.
        QPainter painter(&picture);
        // Covers x 0 to 3 and y 0 to 1. Below, (3, 1) is the last pixel cut out, while (4, 0) and
        // (0, 2) are the first ones kept.
        painter.fillRect(0, 0, 4, 2, QColor(255, 255, 0));
    }
    THIMainForm form(kCaption, QSize(300, 300));
    form.setBackground(picture);
    EXPECT_FALSE(form.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(form.mask().contains(QPoint(3, 1)));
    EXPECT_TRUE(form.mask().contains(QPoint(4, 0)));
    EXPECT_TRUE(form.mask().contains(QPoint(0, 2)));
    EXPECT_TRUE(form.mask().contains(QPoint(299, 299)));
}

TEST_F(THIMainFormTest, PictureWithoutKeyColourSetsNoMask)
{
    THIMainForm form(kCaption, QSize(300, 300));
    form.setBackground(plainPicture({300, 300}, Qt::darkBlue).toImage());
    // In Qt an empty mask means that no mask is set, so the whole window stays visible.
    EXPECT_TRUE(form.mask().isEmpty());
}

TEST_F(THIMainFormTest, SetHeightKeepsTheTopLeftCorner)
{
    THIMainForm form(kCaption, QSize(300, 300));
    const QPoint place = form.pos();
    form.setHeight(TData(160));
    EXPECT_EQ(form.size(), QSize(300, 160));
    EXPECT_EQ(form.pos(), place);
    form.setHeight(TData(300));
    EXPECT_EQ(form.size(), QSize(300, 300));
}

// Changing window flags in Qt hides a window and may move it, so stayOnTop() has to restore both.
// The hidden round checks that it does not show a window that was not visible.
TEST_F(THIMainFormTest, StayOnTopKeepsPlaceAndVisibility)
{
    for (bool visible : {false, true}) {
        THIMainForm form(kCaption, QSize(300, 300));
        form.move(40, 50);
        form.setVisible(visible);
        form.stayOnTop(TData(1));
        EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(form.pos(), QPoint(40, 50)) << "visible " << visible;
        EXPECT_EQ(form.isVisible(), visible);
        form.stayOnTop(TData(0));
        EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(form.pos(), QPoint(40, 50)) << "visible " << visible;
        EXPECT_EQ(form.isVisible(), visible);
    }
}

// m_main must come before m_dialog, which takes it as owner in its constructor. As m_dialog is
// also its Qt child, it has to be destroyed first, or m_main would delete a member. The
// constructor waits for m_main to be active, so that tests can later check that activation returns
// to it.
class DialogTest : public FormFixture
{
protected:
    DialogTest()
    {
        StartupList::run();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_main));
    }

    THIMainForm m_main {kCaption, QSize(300, 300)};
    THIMainForm m_dialog {m_main, QStringLiteral("x^y"), QSize(193, 144)};
};

// The size is that of the client area, and just the centring counts the frame: 193 + 6 = 199 and
// 144 + 25 = 169, which gives (412, 299) on this 1024×768 screen.
TEST_F(DialogTest, HiddenAtStartWithItsClientSizeAndCentredWithAFrame)
{
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_TRUE(m_dialog.isDialog());
    EXPECT_EQ(m_dialog.size(), QSize(193, 144));
    EXPECT_EQ(m_dialog.minimumSize(), m_dialog.maximumSize()) << "fixed size";
    // No window manager tells a frame here: centred as if framed by 3, 22, 3 and 3 pixels.
    EXPECT_EQ(m_dialog.pos(), QPoint((1024 - 199) / 2, (768 - 169) / 2));
    EXPECT_EQ(m_dialog.parentWidget(), &m_main);
    // Having a parent does not embed the dialog: it is a separate window that m_main owns.
    EXPECT_TRUE(m_dialog.isWindow());
    EXPECT_TRUE(m_dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(m_dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(m_dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(DialogTest, SingleFrameHasAMinimizeBox)
{
    THIMainForm about(m_main, QStringLiteral("О программе"), QSize(300, 261),
                      THIMainForm::DialogFrame::Single);
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.parentWidget(), &m_main) << "owned by the main window";
    // Not a dialog to the window manager, which would minimize the main window with it.
    EXPECT_EQ(about.windowType(), Qt::Window);
}

// The type of the value decides, not its numeric meaning: the text "0" and the real 0.0 open the
// dialog just as an empty value does, and only the integer 0 hides it.
TEST_F(DialogTest, OpenShowsAndActivatesAnyValueButIntegerZero)
{
    const TData values[] = {TData(), TData(1), TData("0"), TData(0.0)};
    for (const TData &value : values) {
        m_dialog.open(value);
        EXPECT_TRUE(m_dialog.isVisible()) << value.toText();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dialog)) << value.toText();
        m_dialog.open(TData(0));
        EXPECT_FALSE(m_dialog.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_main)) << "the window that had the focus";
    }
}

TEST_F(DialogTest, CloseRequestOnlyHides)
{
    m_dialog.open(TData());
    // close() returns false when the close event is ignored. The dialog therefore survives a close
    // request and can be opened again, as the next lines do through closeWindow().
    EXPECT_FALSE(m_dialog.close()) << "the close is refused, the window hidden instead";
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_main));
    m_dialog.open(TData());
    m_dialog.closeWindow();
    EXPECT_FALSE(m_dialog.isVisible());
}

TEST_F(DialogTest, ReopenedWhereItWasLeftWithItsSize)
{
    m_dialog.open(TData());
    m_dialog.move(10, 20);
    // The first opening is above, so counting starts at 2. Several rounds reveal a shift that
    // builds up with each showing, such as one by the frame's thickness.
    for (int opening = 2; opening <= 4; ++opening) {
        m_dialog.closeWindow();
        m_dialog.open(TData());
        EXPECT_EQ(m_dialog.pos(), QPoint(10, 20)) << "opening " << opening;
        EXPECT_EQ(m_dialog.size(), QSize(193, 144)) << "opening " << opening;
    }
}

TEST_F(DialogTest, OpenedAgainWhileMinimizedComesBack)
{
    THIMainForm about(m_main, QStringLiteral("О программе"), QSize(300, 261),
                      THIMainForm::DialogFrame::Single);
    about.open(TData());
    about.showMinimized();
    about.open(TData());
    // A minimized window still counts as visible in Qt, so this check, not the next one, proves
    // that open() restored it.
    EXPECT_FALSE(about.isMinimized());
    EXPECT_TRUE(about.isVisible());
}

// The fixture has already run the list before this dialog exists, so the run below is the one that
// reaches its start action. Unlike a main window, it must raise its event without being shown.
TEST_F(DialogTest, StartActionRaisesCreationAndLeavesItHidden)
{
    THIMainForm late(m_main, QStringLiteral("корень"), QSize(179, 98));
    Recorder created;
    link(late.created, created.input);
    StartupList::run();
    EXPECT_EQ(created.received().size(), 1u);
    EXPECT_FALSE(late.isVisible());
}

} // namespace
} // namespace velmo
