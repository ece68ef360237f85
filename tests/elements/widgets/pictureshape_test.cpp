// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/pictureshape.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Checks how shapeFromPicture turns a picture into the region of the pixels that are not the key
// colour. Pictures are written as rows of text and painted by pictureOf; pixelByPixel builds the
// expected region from the same picture in the plainest way, so the two results can be compared.
// Further tests double a picture and give it a device pixel ratio of 2, to check that the region
// is still counted in logical pixels.
constexpr QRgb kKey = qRgb(255, 255, 0);

// A picture drawn as text: 'y' is a key-colour pixel, anything else a skin pixel.
QImage pictureOf(const std::vector<std::string> &rows)
{
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
    QImage picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                   QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, rows[y][x] == 'y' ? kKey : qRgb(40, 80, 120));
    }
    return picture;
}

QRegion pixelByPixel(const QImage &picture)
{
    // Grows by one 1x1 rectangle per drawn pixel. Both colours are masked, so alpha plays no part
    // in the comparison.
    QRegion region;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & RGB_MASK) != (kKey & RGB_MASK))
                region += QRect(x, y, 1, 1);
        }
    }
    return region;
}

TEST(PictureShapeTest, KeyColourIsTheWindowsColourValue65535)
{
    // A Windows colour value keeps red in its lowest byte: 65535 is 0x00FFFF, so red 255, green
    // 255, blue 0, which is yellow.
    EXPECT_EQ(kShapeKeyColour & RGB_MASK, kKey & RGB_MASK);
}

TEST(PictureShapeTest, ShapeIsEveryPixelThatIsNotKeyColour)
{
    const std::vector<std::vector<std::string>> pictures = {
        {"....", "....", "...."},         {"y..y", "....", "y..y"},
        {"yyyy", "y..y", "y..y", "yyyy"}, {".y.y.", "y.y.y", ".y.y."},
        {"..yy", "..yy", "yy..", "yy.."}, {"yyy", "yyy"},
    };
    for (const auto &rows : pictures) {
        const QImage picture = pictureOf(rows);
        const QRegion shape = shapeFromPicture(picture);
        // The symmetric difference is empty only if both regions cover the same points, so a
        // surplus pixel fails as well as a missing one.
        EXPECT_TRUE(shape.xored(pixelByPixel(picture)).isEmpty()) << rows.front() << "...";
    }
}

TEST(PictureShapeTest, PictureWithoutKeyColourIsOneRectangle)
{
    const QRegion shape = shapeFromPicture(pictureOf({"....", "....", "...."}));
    EXPECT_EQ(shape, QRegion(0, 0, 4, 3));
}

TEST(PictureShapeTest, AlphaIsIgnoredAndOnlyTheExactKeyIsLeftOut)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 255, 0, 0)); // key colour, transparent
    picture.setPixel(1, 0, qRgb(254, 255, 0));     // nearly the key colour
    picture.setPixel(2, 0, qRgb(0, 255, 255));     // the channels the other way round
    const QRegion shape = shapeFromPicture(picture);
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_TRUE(shape.contains(QPoint(1, 0)));
    EXPECT_TRUE(shape.contains(QPoint(2, 0)));
}

// The same picture at twice the size, as drawn for a screen of device pixel ratio 2.
QImage doubled(const QImage &picture)
{
    // The fast transformation repeats pixels as they are. A smooth one would blend key and skin
    // colours along the edges and so change the shape.
    QImage large =
        picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    large.setDevicePixelRatio(2);
    return large;
}

TEST(PictureShapeTest, PictureAtTwiceTheSizeGivesTheSameShapeInLogicalPixels)
{
    const std::vector<std::vector<std::string>> pictures = {
        {"....", "....", "...."},
        {"y..y", "....", "y..y"},
        {".y.y.", "y.y.y", ".y.y."},
        {"..yy", "..yy", "yy..", "yy.."},
    };
    for (const auto &rows : pictures) {
        const QImage picture = pictureOf(rows);
        EXPECT_EQ(shapeFromPicture(doubled(picture)), shapeFromPicture(picture))
            << rows.front() << "...";
    }
}

TEST(PictureShapeTest, LogicalPixelIsInsideWhenAnyOfItsDevicePixelsIsDrawn)
{
    // An antialiased edge at twice the size leaves single device pixels off the key colour.
    QImage picture = doubled(pictureOf({"yy", "yy"}));
    // The doubled picture is 4x4 device pixels. Device pixel (3, 0) lies in logical pixel (3 / 2,
    // 0 / 2) = (1, 0), so that one alone is in the shape.
    picture.setPixel(3, 0, qRgb(200, 200, 0));
    EXPECT_EQ(shapeFromPicture(picture), QRegion(1, 0, 1, 1));
}

} // namespace
} // namespace velmo
