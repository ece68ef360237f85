// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lightened.h"
#include "elements/widgets/thiboxdrawmanager.h"
#include "elements/widgets/thicombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Paints single items into an image and compares pixels, then checks the combo box that works with
// the same painter. An item is given as its rectangle, its text, whether it is selected and
// whether it is drawn in the selection field, while the colour set decides on frame, gradient and
// strip. Expected palette colours and text widths come from QApplication, because paintItem hands
// the painter that same font and palette.
const QColor kLightBlueLightened(183, 212, 243);
const QColor kTeal(0, 128, 128);

QImage paintItem(THIBoxDrawManager::ColourSet set, THIBoxDrawManager::Item item)
{
    // The image is ten pixels wider than the item, so anything painted past its right edge shows
    // up against the magenta.
    QImage image(item.rect.size() + QSize(10, 0), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    THIBoxDrawManager(set).paint(painter, item, QApplication::font(), QApplication::palette());
    return image;
}

// Returns the leftmost column, from the given one on, that holds a dark pixel, or -1 when there is
// none. Magenta has a grey value of 127, well above the limit of 60, so the unpainted margin is
// not taken for text.
int firstInkColumn(const QImage &image, int from)
{
    for (int x = from; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 60)
                return x;
        }
    }
    return -1;
}

TEST(ItemPainterTest, SelectedItemIsAGradientInsideAFrame)
{
    const QRect rect(0, 0, 185, THIBoxDrawManager::kItemHeight);
    const QImage lists =
        paintItem(THIBoxDrawManager::ColourSet::Lists, {rect, QString(), true, false});
    EXPECT_EQ(QColor(lists.pixel(0, 0)), QColor(128, 128, 128));
    // The item is 185 by 20 pixels, so this is its last corner, opposite the one above.
    EXPECT_EQ(QColor(lists.pixel(184, 19)), QColor(128, 128, 128));
    // The frame takes rows 0 and 19, so rows 1 and 18 are the two ends of the vertical gradient.
    EXPECT_EQ(QColor(lists.pixel(90, 1)), kLightBlueLightened);
    EXPECT_EQ(QColor(lists.pixel(90, 18)), kTeal);
    EXPECT_EQ(QColor(lists.pixel(190, 10)), QColor(Qt::magenta)) << "nothing beyond the item";

    const QImage legend =
        paintItem(THIBoxDrawManager::ColourSet::Legend, {rect, QString(), true, false});
    EXPECT_EQ(QColor(legend.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(legend.pixel(90, 1)), kLightBlueLightened);
    EXPECT_EQ(QColor(legend.pixel(90, 18)), QApplication::palette().color(QPalette::Highlight));
}

TEST(ItemPainterTest, ListItemsHaveAStripUnlessInTheSelectionFieldOrTheLegend)
{
    const QRect rect(0, 0, 185, THIBoxDrawManager::kItemHeight);
    const QColor base = QApplication::palette().color(QPalette::Base);
    const QImage item =
        paintItem(THIBoxDrawManager::ColourSet::Lists, {rect, QString(), false, false});
    EXPECT_EQ(QColor(item.pixel(4, 10)), base);
    EXPECT_EQ(QColor(item.pixel(5, 10)), kLightBlueLightened);
    // The strip covers columns 5 to 26 and runs from left to right, its green falling from 212
    // towards 128. The last column need not hit the end colour exactly, hence the tolerance of 4.
    EXPECT_NEAR(QColor(item.pixel(26, 10)).green(), 128, 4);
    EXPECT_EQ(QColor(item.pixel(27, 10)), base) << "22 pixels wide";

    const QImage field =
        paintItem(THIBoxDrawManager::ColourSet::Lists, {rect, QString(), false, true});
    EXPECT_EQ(QColor(field.pixel(5, 10)), base);
    const QImage legend =
        paintItem(THIBoxDrawManager::ColourSet::Legend, {rect, QString(), false, false});
    EXPECT_EQ(QColor(legend.pixel(5, 10)), base);
}

TEST(ItemPainterTest, TextStartsHalfAWRightOfTheStrip)
{
    const QRect rect(0, 0, 185, THIBoxDrawManager::kItemHeight);
    const int halfW = QFontMetrics(QApplication::font()).horizontalAdvance(QLatin1Char('W')) / 2;
    const QImage item = paintItem(THIBoxDrawManager::ColourSet::Legend,
                                  {rect, QStringLiteral("l&l"), false, false});
    const int ink = firstInkColumn(item, 0);
    // The bounds leave a few pixels of play because the ink of a letter need not begin exactly
    // where its advance does.
    EXPECT_GE(ink, 27 + halfW - 1);
    EXPECT_LE(ink, 27 + halfW + 2);
    const QImage field =
        paintItem(THIBoxDrawManager::ColourSet::Lists, {rect, QStringLiteral("l"), false, true});
    // Both texts begin with the same letter, so its own offset cancels out and the difference can
    // be checked exactly.
    EXPECT_EQ(firstInkColumn(field, 0), ink - 2) << "two pixels less in the selection field";
}

TEST(ComboBoxTest, ChooseOnlyUnsortedNothingChosenTwentyPixelRows)
{
    QWidget window;
    // The painter is declared before the box that uses it, so it is destroyed after it.
    THIBoxDrawManager painter(THIBoxDrawManager::ColourSet::Lists);
    THIComboBox box(&window, QRect(5, 8, 185, 21),
                    {QStringLiteral("xor"), QStringLiteral("and"), QStringLiteral("or")}, painter);
    EXPECT_FALSE(box.isEditable());
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.textValue.answer().toText(), "");
    EXPECT_EQ(box.itemText(0), QStringLiteral("xor"));
    EXPECT_EQ(box.geometry(), QRect(5, 8, 185, 21));
    window.show();
    EXPECT_EQ(box.view()->sizeHintForRow(0), THIBoxDrawManager::kItemHeight);
    box.setCurrentIndex(2);
    EXPECT_EQ(box.textValue.answer().toText(), "or");
}

TEST(ComboBoxTest, ThirteenPointFaceIsDrawnAtOneOfItsOwnSizes)
{
    QWidget window;
    THIBoxDrawManager painter(THIBoxDrawManager::ColourSet::Lists);
    THIComboBox box(&window, QRect(5, 8, 185, 21), {QStringLiteral("sin")}, painter);
    window.show();
    const QFontInfo face(box.font());
    // A scalable face can be had at 13 points exactly. A bitmap face comes only in fixed sizes, so
    // there the size in use must be one of those.
    if (QFontDatabase::isScalable(face.family()))
        EXPECT_EQ(face.pointSize(), 13);
    else
        EXPECT_TRUE(QFontDatabase::pointSizes(face.family()).contains(face.pointSize()));
}

} // namespace
} // namespace velmo
