// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/popupmenustyle.h"
#include "elements/widgets/qtpopupmenu.h"
#include "tests/support/colourchecks.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace velmo {
namespace {

/// A shown menu with a command, a submenu and another command.
class ShownMenu
{
public:
    ShownMenu()
        : m_menu(m_popup.createMenu(
            {{"Вид", {{"нормальный", {}}, {"lite", {}}}}, {"Очистить архив", {}}, {"Выход", {}}}))
    {
        // Unlike exec(), popup() returns at once, so the constructor can go on to wait until the
        // window is really on the screen.
        m_menu->popup(QPoint(20, 20));
        static_cast<void>(QTest::qWaitForWindowExposed(m_menu.get()));
    }

    QMenu &menu() const { return *m_menu; }
    QAction *action(int n) const { return m_menu->actions().at(n); }
    QRect item(int n) const { return m_menu->actionGeometry(action(n)); }
    QImage image() const { return m_menu->grab().toImage(); }

private:
    // Declared before m_menu because members are initialised in this order and m_menu's
    // initialiser calls createMenu on it.
    QtPopupMenu m_popup;
    std::unique_ptr<QMenu> m_menu;
};

constexpr int kStripWidth = 22;

TEST(PopupMenuStyleTest, ItemsHaveAShadedStripAndWhiteTextArea)
{
    ShownMenu shown;
    const QImage image = shown.image();
    const QRect item = shown.item(1);
    const int y = item.center().y();
    EXPECT_TRUE(near(image.pixel(item.left(), y), QColor(227, 240, 255)));
    // The strip shades from left to right; with a width of 22 its last column is item.left() + 21.
    EXPECT_TRUE(near(image.pixel(item.left() + kStripWidth - 1, y), QColor(121, 161, 220)));
    EXPECT_EQ(QColor(image.pixel(item.right() - 2, item.top() + 1)), QColor(Qt::white));
    EXPECT_GE(item.height(), 20);
}

TEST(PopupMenuStyleTest, TextStartsFivePixelsRightOfTheStrip)
{
    ShownMenu shown;
    const QImage image = shown.image();
    const QRect item = shown.item(2);
    // Columns are searched from the strip's edge rightwards, and the first one holding a dark
    // pixel is where the text starts. The break leaves only the inner loop; the outer one ends
    // because start is no longer negative.
    int start = -1;
    for (int x = item.left() + kStripWidth; x < item.right() && start < 0; ++x) {
        for (int y = item.top(); y <= item.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 60) {
                start = x;
                break;
            }
        }
    }
    // Two pixels of slack leave room for the blank edge of the first glyph, so 27 to 29 pass. If
    // no dark pixel was found, start is still -1 and this check fails.
    EXPECT_GE(start - item.left(), kStripWidth + 5);
    EXPECT_LE(start - item.left(), kStripWidth + 7);
}

struct HighlightCase
{
    QColor buttonHighlight;
    QColor frame; // each channel less 150, not below 0
};

// The second row reaches the lower limit: 200 - 150 = 50 and 220 - 150 = 70, while 100 - 150 is
// held at 0.
const HighlightCase kHighlights[] = {
    {QColor(255, 255, 255), QColor(105, 105, 105)},
    {QColor(200, 220, 100), QColor(50, 70, 0)},
};

TEST(PopupMenuStyleTest, HighlightedItemIsAFramedGradient)
{
    for (const HighlightCase &row : kHighlights) {
        SCOPED_TRACE(row.buttonHighlight.name().toStdString());
        // Must come before the menu, so that the menu is created and painted under this colour; it
        // is also destroyed after the menu.
        PaletteColour colour(QPalette::Light, row.buttonHighlight);
        ShownMenu shown;
        shown.menu().setActiveAction(shown.action(1));
        const QImage image = shown.image();
        const QRect item = shown.item(1);
        // Near the right end the caption is out of the way, so the column shows the bare gradient.
        // The samples below are taken one pixel inside the frame, at its top and its bottom.
        const int x = item.right() - 4;
        EXPECT_EQ(QColor(image.pixel(item.topLeft())), row.frame);
        EXPECT_EQ(QColor(image.pixel(item.bottomRight())), row.frame);
        EXPECT_TRUE(near(image.pixel(x, item.top() + 1), QColor(166, 202, 240)));
        EXPECT_TRUE(near(image.pixel(x, item.bottom() - 1), row.buttonHighlight));
        // The strip is covered by the highlight.
        EXPECT_TRUE(near(image.pixel(item.left() + 2, item.top() + 1), QColor(166, 202, 240)));
    }
}

// Dark pixels in the right-hand room of an item, where the submenu arrow goes.
int darkPixelsAtTheRight(const QImage &image, const QRect &item)
{
    // The first and last rows are left out, so an item's outermost lines are not counted as part
    // of an arrow.
    int dark = 0;
    for (int x = item.right() - 18; x < item.right(); ++x) {
        for (int y = item.top() + 1; y < item.bottom(); ++y)
            dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
    }
    return dark;
}

TEST(PopupMenuStyleTest, OnlySubmenuItemsShowAnArrow)
{
    ShownMenu shown;
    const QImage image = shown.image();
    EXPECT_GT(darkPixelsAtTheRight(image, shown.item(0)), 5);
    // Zero also means that the caption itself does not reach into the arrow's room.
    EXPECT_EQ(darkPixelsAtTheRight(image, shown.item(1)), 0);
}

TEST(PopupMenuStyleTest, SubmenusShareTheLook)
{
    ShownMenu shown;
    QMenu *submenu = shown.action(0)->menu();
    // Stops the test here if there is no submenu, since the lines below dereference it.
    ASSERT_NE(submenu, nullptr);
    // Compares pointers: the submenu has to use the very same style object, not just one of the
    // same kind.
    EXPECT_EQ(submenu->style(), shown.menu().style());
    EXPECT_NE(dynamic_cast<PopupMenuStyle *>(submenu->style()), nullptr);
    EXPECT_EQ(submenu->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(submenu->font().pointSize(), 8);
}

} // namespace
} // namespace velmo
