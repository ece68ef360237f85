// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/archive/archivepanelharness.h"

#include "archive/archivelistview.h"
#include "tests/support/colourchecks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmo {
namespace {

// Checks how the rows of the archive list are painted by reading pixels from a grab of its
// viewport. Each test fills a fresh harness, grabs the list once and compares the pixels with the
// row rectangles the view reports. The first test checks the frame and gradient of a selected row,
// while the others find the text by its dark pixels and compare its place with the font's metrics.
const QColor kTeal(0, 128, 128);

QImage grabList(ArchivePanelHarness &panel)
{
    // Rows are laid out when the event loop comes round after an insertion.
    QCoreApplication::processEvents();
    return panel.view().viewport()->grab().toImage();
}

struct SelectionCase
{
    QColor systemWindow;
    // For a channel of 100 that is 100 + (255 - 100) / 5 = 131, and for 0 it is 51. White stays
    // white.
    QColor gradientTop; // the system window colour lightened by 20 %
};

const SelectionCase kSelections[] = {
    {QColor(255, 255, 255), QColor(255, 255, 255)},
    {QColor(100, 100, 100), QColor(131, 131, 131)},
    {QColor(0, 0, 0), QColor(51, 51, 51)},
};

TEST(ArchiveItemDelegateTest, SelectedRowIsATealFrameAroundAGradient)
{
    for (const SelectionCase &row : kSelections) {
        SCOPED_TRACE(row.systemWindow.name().toStdString());
        PaletteColour base(QPalette::Base, row.systemWindow);
        ArchivePanelHarness panel;
        panel.add("1=1");
        panel.add("2=2");
        panel.clickRow(0);
        const QImage image = grabList(panel);
        const QRect selected = panel.view().visualRect(panel.view().model()->index(0, 0));
        ASSERT_EQ(selected.height(), 20);
        // The same column is used for both rows, so no glyph can be mistaken for frame, gradient
        // or background.
        const int x = selected.right() - 4; // right of the text
        EXPECT_EQ(QColor(image.pixel(selected.topLeft())), kTeal);
        EXPECT_EQ(QColor(image.pixel(x, selected.top())), kTeal);
        EXPECT_EQ(QColor(image.pixel(x, selected.bottom())), kTeal);
        EXPECT_EQ(QColor(image.pixel(selected.left(), selected.center().y())), kTeal);
        // The first line inside the frame has the gradient's top colour and the last one has
        // nearly reached teal, so these two are compared with a tolerance.
        EXPECT_TRUE(near(image.pixel(x, selected.top() + 1), row.gradientTop));
        EXPECT_TRUE(near(image.pixel(x, selected.bottom() - 1), kTeal));

        const QRect unselected = panel.view().visualRect(panel.view().model()->index(1, 0));
        // An unselected row stays white whatever the system window colour of the case.
        EXPECT_EQ(QColor(image.pixel(x, unselected.center().y())), QColor(Qt::white));
        EXPECT_EQ(QColor(image.pixel(unselected.topLeft())), QColor(Qt::white));
    }
}

// The leftmost dark pixel of a row's text.
int textStart(const QImage &image, const QRect &row)
{
    for (int x = row.left(); x <= row.right(); ++x) {
        for (int y = row.top() + 1; y < row.bottom(); ++y) {
            // Teal has a grey value of 84, so a threshold of 40 passes over the frame and finds
            // only the text.
            if (qGray(image.pixel(x, y)) < 40)
                return x;
        }
    }
    return -1;
}

// The rightmost dark pixel of a row's text.
int textEnd(const QImage &image, const QRect &row)
{
    for (int x = row.right(); x >= row.left(); --x) {
        for (int y = row.top() + 1; y < row.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 40)
                return x;
        }
    }
    return -1;
}

TEST(ArchiveItemDelegateTest, TextStartsHalfAWidthOfWAfterTwoPixels)
{
    ArchivePanelHarness panel;
    panel.add("1=1");
    panel.add("H=2");
    // With row 0 selected and row 1 not, the loop checks that both states use the same indent.
    panel.clickRow(0);
    const QImage image = grabList(panel);
    const QFontMetrics metrics(panel.view().font());
    const int indent = 2 + metrics.horizontalAdvance(QLatin1Char('W')) / 2;
    for (int row = 0; row < 2; ++row) {
        const QString text = panel.view().model()->index(row, 0).data().toString();
        SCOPED_TRACE(text.toStdString());
        const QRect rect = panel.view().visualRect(panel.view().model()->index(row, 0));
        // The first glyph's own left bearing comes on top of the indent.
        const int expected = indent + metrics.boundingRect(text).left();
        // The search skips the frame's left column, but the result is still counted from the row's
        // own edge.
        const int start = textStart(image, rect.adjusted(1, 0, 0, 0)) - rect.left();
        EXPECT_GE(start, expected - 1);
        EXPECT_LE(start, expected + 1);
    }
}

TEST(ArchiveItemDelegateTest, AmpersandIsDrawnAsItself)
{
    ArchivePanelHarness panel;
    panel.add("&1=1");
    const QImage image = grabList(panel);
    const QRect rect = panel.view().visualRect(panel.view().model()->index(0, 0));
    const QFontMetrics metrics(panel.view().font());
    const int indent = 2 + metrics.horizontalAdvance(QLatin1Char('W')) / 2;
    // Read as a mnemonic, the "&" would vanish and the text would end one character earlier.
    EXPECT_GT(textEnd(image, rect) - rect.left(), indent + metrics.horizontalAdvance("1=1"));
}

} // namespace
} // namespace velmo
