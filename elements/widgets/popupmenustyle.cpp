// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/popupmenustyle.h"

#include <QAction>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace velmo {

namespace {

// Width of the strip at an item's left edge, where icons and check marks would otherwise go.
constexpr int kStripWidth = 22;
// Gap between the strip and the item's text.
constexpr int kTextGap = 5;
// Room at an item's right for the submenu arrow, and the margin after the text.
constexpr int kArrowArea = 18;
// Only the item's width includes this margin. The text area leaves out just the strip, the gap and
// the arrow's room, so it ends up 8 pixels wider than the contents.
constexpr int kRightMargin = 8;
// Items are at least as high as the rows of the calculator's lists.
constexpr int kMinimumItemHeight = 20;
// Added to the height of the contents; from 14 pixels on the sum exceeds the minimum height.
constexpr int kItemPadding = 7;

const QColor kStripLeft(227, 240, 255);
const QColor kStripRight(121, 161, 220);
const QColor kHighlightTop(166, 202, 240);
const QColor kBorder(128, 128, 128);

// On Windows the button-highlight colour (the lit edge of 3-D controls) is the palette's light
// colour; it is read from the application, as a system colour, not from the menu's own palette.
QColor buttonHighlight()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Light);
}

// Each channel stops at 0, since QColor takes 0 to 255: (240, 200, 100) becomes (90, 50, 0).
QColor darkenedBy150(const QColor &colour)
{
    return QColor(std::max(0, colour.red() - 150), std::max(0, colour.green() - 150),
                  std::max(0, colour.blue() - 150));
}

void paintStrip(QPainter *painter, const QRect &item)
{
    const QRect strip(item.left(), item.top(), kStripWidth, item.height());
    QLinearGradient gradient(strip.topLeft(), strip.topRight());
    gradient.setColorAt(0.0, kStripLeft);
    gradient.setColorAt(1.0, kStripRight);
    painter->fillRect(strip, gradient);
}

// Covers the whole item, strip included. The gradient stays one pixel inside, and the border takes
// its colour from the gradient's lower end, so it follows the application's palette.
void paintHighlight(QPainter *painter, const QRect &item)
{
    const QColor bottom = buttonHighlight();
    const QRect inside = item.adjusted(1, 1, -1, -1);
    QLinearGradient gradient(inside.topLeft(), inside.bottomLeft());
    gradient.setColorAt(0.0, kHighlightTop);
    gradient.setColorAt(1.0, bottom);
    painter->fillRect(inside, gradient);
    painter->setPen(darkenedBy150(bottom));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so the rectangle is
    // shrunk to keep the right and bottom edges inside the item.
    painter->drawRect(item.adjusted(0, 0, -1, -1));
}

void paintSubmenuArrow(QPainter *painter, const QRect &item, const QColor &colour)
{
    // For an item from 0 to 99, x is 88 and the tip lies at 92, within the arrow's room of 82 to
    // 99.
    const int x = item.right() - kArrowArea / 2 - 2;
    const int y = item.center().y();
    QPainterPath arrow;
    arrow.moveTo(x, y - 4);
    arrow.lineTo(x + 4, y);
    arrow.lineTo(x, y + 4);
    arrow.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillPath(arrow, colour);
}

// A tick in the strip, the only mark a checkable item has: unchecked, the strip stays bare.
void paintCheckMark(QPainter *painter, const QRect &item, const QColor &colour)
{
    // The middle of the strip is 11 pixels in, so the tick's points run from 6.5 to 15.5 and stay
    // clear of the text.
    const QPointF centre(item.left() + kStripWidth / 2.0, item.center().y() + 0.5);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-4.5, 0.0));
    tick.lineTo(centre + QPointF(-1.5, 3.0));
    tick.lineTo(centre + QPointF(4.5, -3.5));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
}

void paintText(QPainter *painter, const QStyleOptionMenuItem &item, const QColor &colour)
{
    const QRect area = item.rect.adjusted(kStripWidth + kTextGap, 0, -kArrowArea, 0);
    QString text = item.text;
    QString shortcut;
    // A menu item's text holds the label and the shortcut with a tab between them, as in
    // "Open\tCtrl+O". They are drawn in the same area from opposite sides.
    if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0) {
        shortcut = text.mid(tab + 1);
        text.truncate(tab);
    }
    painter->setFont(item.font);
    painter->setPen(colour);
    // "&&" in an action's text stands for a literal "&".
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    painter->drawText(area, Qt::AlignLeft | flags, text);
    if (!shortcut.isEmpty())
        painter->drawText(area, Qt::AlignRight | flags, shortcut);
}

// Paints from back to front: white ground, strip or highlight, tick, text, arrow. It leaves the
// painter's font, pen and brush changed, so drawControl saves and restores around it.
void paintMenuItem(QPainter *painter, const QStyleOptionMenuItem &item)
{
    painter->fillRect(item.rect, Qt::white);
    // A separator is just a white gap, without a strip or a line.
    if (item.menuItemType == QStyleOptionMenuItem::Separator
        || item.menuItemType == QStyleOptionMenuItem::EmptyArea)
        return;
    const bool enabled = item.state.testFlag(QStyle::State_Enabled);
    // A disabled item keeps its strip even when selected, and only its grey text sets it apart.
    if (item.state.testFlag(QStyle::State_Selected) && enabled)
        paintHighlight(painter, item.rect);
    else
        paintStrip(painter, item.rect);
    const QColor colour = enabled ? QColor(Qt::black) : QColor(Qt::gray);
    if (item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked) {
        // The tick turns antialiasing on, which would otherwise carry over to what is painted
        // next.
        painter->save();
        paintCheckMark(painter, item.rect, colour);
        painter->restore();
    }
    paintText(painter, item, colour);
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        paintSubmenuArrow(painter, item.rect, colour);
}

} // namespace

// With no base style given, QProxyStyle falls back on the application's default style, which draws
// and measures whatever isn't overridden here.
PopupMenuStyle::PopupMenuStyle()
    : QProxyStyle(nullptr)
{ }

// Submenus are reached by recursion, because a widget's style isn't passed on to its children.
// Submenus added later need another call. setStyle doesn't take ownership, so this style must
// outlive the menus.
void PopupMenuStyle::applyTo(QMenu *menu)
{
    menu->setStyle(this);
    menu->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette palette = menu->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    menu->setPalette(palette);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (QMenu *submenu = action->menu())
            applyTo(submenu);
    }
}

void PopupMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelMenu:
        painter->fillRect(option->rect, Qt::white);
        return;
    // The border is one pixel wide and fits the panel width of 1 that pixelMetric reports; the two
    // must change together.
    case PE_FrameMenu:
        painter->save();
        painter->setPen(kBorder);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void PopupMenuStyle::drawControl(ControlElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    // Handled before the cast, since only the option's rectangle is needed.
    if (element == CE_MenuEmptyArea) {
        painter->fillRect(option->rect, Qt::white);
        return;
    }
    // The cast gives null for a missing option or one of another type, and such calls go to the
    // base style.
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element != CE_MenuItem || item == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    paintMenuItem(painter, *item);
    painter->restore();
}

int PopupMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                const QWidget *widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 1;
    case PM_MenuDesktopFrameWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize PopupMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                       const QSize &contentsSize, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || item == nullptr)
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    // Returned before the minimum height applies, which would make the gap as high as an item.
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return {contentsSize.width(), 3};
    // Contents of 60 by 12 pixels give 113 by 20: 22 + 5 + 60 + 18 + 8 across, and 12 + 7 raised
    // to the minimum. The width must leave room for what paintText cuts off at both sides, or long
    // labels would be clipped.
    const int height = std::max(kMinimumItemHeight, contentsSize.height() + kItemPadding);
    // The menu adds the width of a shortcut column by itself.
    const int width = kStripWidth + kTextGap + contentsSize.width() + kArrowArea + kRightMargin;
    return {width, height};
}

int PopupMenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    switch (hint) {
    // Zero switches these off: no flash on triggering, no fade on hiding, no section titles in
    // separators, and no disabled item becoming the active one.
    case SH_Menu_FlashTriggeredItem:
    case SH_Menu_FadeOutOnHide:
    case SH_Menu_SupportsSections:
    case SH_Menu_AllowActiveAndDisabled:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

} // namespace velmo
