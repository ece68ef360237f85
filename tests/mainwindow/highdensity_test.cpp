// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archivelistview.h"
#include "elements/widgets/pictureshape.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "resources/resources.h"
#include "tests/mainwindow/windowiconsizes.h"
#include "tests/support/maingraphfixture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QRegion>

namespace velmo {
namespace {

// Checks the main window at a device pixel ratio of 2: sizes and the window's shape stay in
// ordinary pixels, while pictures and grabbed images have twice as many device pixels each way.
// The constructor builds the graph without starting it, so most checks read the form and its
// buttons as built; the icon test calls start() and the hover test shows the form itself. The
// ratio has to be in force before the application object is created, so these tests need a program
// that sets it first.
class HighDensityTest : public MainGraphFixture
{
protected:
    HighDensityTest() { build(); }

    THIMainForm &form() { return graph().form; }
    QList<THIImgBtn *> buttons() { return form().findChildren<THIImgBtn *>(); }
};

TEST_F(HighDensityTest, ScreenHasTwoDevicePixelsPerPixel)
{
    // The other tests rest on this ratio, so a scale factor that did not take effect shows up here
    // by name.
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    EXPECT_EQ(form().devicePixelRatio(), 2.0);
}

// On the dense screen the window system is handed the drawn icon sizes, none scaled from another.
TEST_F(HighDensityTest, WindowIconHandsOverTheDrawnSizes)
{
    start();
    EXPECT_EQ(windowIconSizesTakenOnceSet(form()), (std::vector<int> {16, 32, 48, 256}));
}

TEST_F(HighDensityTest, WindowKeepsItsSizeInPixelsAndIsPaintedFromTheLargeBackground)
{
    EXPECT_EQ(form().size(), QSize(300, 300));
    // Both pictures are brought to one format, since images of different formats do not compare
    // equal. The grab has 300 times 2, so 600 device pixels each way.
    const QImage shown = form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(600, 600));
    // The caption band above every control shows the large picture device pixel for device
    // pixel: drawn at twice the size, not enlarged.
    const QImage large = bitmap(0, 2.0).convertToFormat(QImage::Format_RGB32);
    // Counted in device pixels: 400 by 60 is 200 by 30 in the window, which ends left of the
    // minimize button.
    const QRect caption(0, 0, 400, 60);
    EXPECT_EQ(shown.copy(caption), large.copy(caption));
    // Makes sure the large picture differs from the small one enlarged; if they were alike, the
    // check above could not tell which was painted.
    EXPECT_NE(large.copy(caption),
              bitmap(0, 1.0)
                  .scaled(600, 600, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .convertToFormat(QImage::Format_RGB32)
                  .copy(caption));
}

TEST_F(HighDensityTest, ButtonPicturesHaveRatioTwoAndTheSizeOfTheirPlace)
{
    const QList<THIImgBtn *> all = buttons();
    // With no buttons found, the loop would pass without checking anything.
    ASSERT_FALSE(all.empty());
    for (THIImgBtn *button : all) {
        const QPixmap &picture = button->shownPicture();
        EXPECT_EQ(picture.devicePixelRatio(), 2.0) << button->x() << "," << button->y();
        // The size is the pixel size divided by the ratio, so a button of 28 by 26 needs a picture
        // of 56 by 52 device pixels.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(button->size()))
            << button->x() << "," << button->y();
    }
}

TEST_F(HighDensityTest, WindowShapeIsTheOneOfTheOrdinaryPictureInPixels)
{
    // Taken from the picture of ratio 1, because a window mask is measured in the window's own
    // pixels.
    const QRegion shape = shapeFromPicture(bitmap(0, 1.0));
    // If the shape covers the full 300 by 300, subtracting it leaves nothing and no mask is
    // expected, which mask() reports as an empty region. Otherwise the mask must be the shape
    // itself.
    const QRegion expected =
        QRegion(0, 0, 300, 300).subtracted(shape).isEmpty() ? QRegion() : shape;
    EXPECT_EQ(form().mask(), expected);
}

TEST_F(HighDensityTest, HoverPicturesAreDecodedWhenThePointerFirstComesOver)
{
    const QList<THIImgBtn *> all = buttons();
    for (THIImgBtn *button : all)
        EXPECT_FALSE(button->hoverPictureLoaded()) << button->x() << "," << button->y();
    form().show();
    THIImgBtn *button = &graph().controls.keypad.front().button;
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Sent directly, so the test does not depend on where the real pointer is.
    QApplication::sendEvent(button, &enter);
    ASSERT_TRUE(button->showsHoverPicture());
    // Forces a paint, which needs the hover picture; the loaded flag is checked only after it.
    button->grab();
    EXPECT_TRUE(button->hoverPictureLoaded());
    EXPECT_EQ(button->shownPicture().devicePixelRatio(), 2.0);
    EXPECT_EQ(button->shownPicture().deviceIndependentSize(), QSizeF(button->size()));
}

TEST_F(HighDensityTest, TextOfTheLineAndTheArchiveUsesTheScalableFace)
{
    // The expected family depends on a font file of the system, so its absence skips the test
    // instead of failing it.
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        GTEST_SKIP() << "fonts-wine is not installed";
    for (const QFont &font : {graph().controls.expressionLine->font(), archiveView().font()}) {
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
        // The same height as the bitmap face's 8 points, so every text still fits its place.
        EXPECT_EQ(QFontInfo(font).pixelSize(),
                  QFontInfo(QFont(QStringLiteral("Tahoma"), 8)).pixelSize());
    }
}

} // namespace
} // namespace velmo
