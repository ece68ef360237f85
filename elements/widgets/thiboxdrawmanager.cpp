// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thiboxdrawmanager.h"

#include "elements/widgets/fontsetup.h"
#include "elements/widgets/lightened.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

namespace velmo {

namespace {

const QColor kLightBlue(166, 202, 240);
const QColor kTeal(0, 128, 128);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kTextColour(Qt::black);

// The strip starts this far right of the item's left edge and is the item's height plus two
// pixels wide.
constexpr int kStripLeft = 5;
constexpr int kStripExtra = 2;

struct Colours
{
    QColor top;
    QColor bottom;
    QColor frame;
    bool strip;
};

Colours coloursOf(THIBoxDrawManager::ColourSet set, const QPalette &system)
{
    if (set == THIBoxDrawManager::ColourSet::Legend)
        return {kLightBlue, system.color(QPalette::Highlight), kWhite, false};
    return {kLightBlue, kTeal, kGrey, true};
}

} // namespace

THIBoxDrawManager::THIBoxDrawManager(ColourSet set)
    : m_set(set)
{ }

void THIBoxDrawManager::paint(QPainter &painter, const Item &item, const QFont &font,
                              const QPalette &system) const
{
    const Colours colours = coloursOf(m_set, system);
    const QRect &rect = item.rect;
    const int stripWidth = rect.height() + kStripExtra;
    painter.save();
    painter.setClipRect(rect);
    if (item.selected) {
        // From the centre of the first inner row to that of the last, as a gradient fill
        // of the inner rectangle colours its first and last rows.
        const QRect inside = rect.adjusted(1, 1, -1, -1);
        QLinearGradient gradient(QPointF(0, inside.top() + 0.5), QPointF(0, inside.bottom() + 0.5));
        gradient.setColorAt(0.0, lightened(colours.top, 20));
        gradient.setColorAt(1.0, colours.bottom);
        painter.fillRect(inside, gradient);
        painter.setPen(colours.frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    } else {
        // The system window colour is the palette's base colour, the background of text areas.
        painter.fillRect(rect, system.color(QPalette::Base));
        if (colours.strip && !item.selectionField) {
            const QRect strip(rect.left() + kStripLeft, rect.top(), stripWidth, rect.height());
            QLinearGradient gradient(QPointF(strip.left() + 0.5, 0),
                                     QPointF(strip.right() + 0.5, 0));
            gradient.setColorAt(0.0, lightened(kLightBlue, 20));
            gradient.setColorAt(1.0, kTeal);
            painter.fillRect(strip, gradient);
        }
    }

    ensureCalculatorFonts();
    const QFontMetrics metrics(font);
    int indent = kStripLeft + stripWidth + metrics.horizontalAdvance(QLatin1Char('W')) / 2;
    if (item.selectionField)
        indent -= 2;
    painter.setFont(font);
    painter.setPen(kTextColour);
    // Without Qt::TextShowMnemonic an "&" is drawn as itself.
    painter.drawText(rect.adjusted(indent, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
    painter.restore();
}

QStyledItemDelegate *THIBoxDrawManager::makeDelegate(QObject *parent) const
{
    return new BoxDrawDelegate(*this, parent);
}

BoxDrawDelegate::BoxDrawDelegate(const THIBoxDrawManager &painter, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_painter(painter)
{ }

void BoxDrawDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    THIBoxDrawManager::Item item;
    item.rect = option.rect;
    item.text = index.data(Qt::DisplayRole).toString();
    item.selected = option.state.testFlag(QStyle::State_Selected);
    m_painter.paint(*painter, item, option.font, option.palette);
}

QSize BoxDrawDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), THIBoxDrawManager::kItemHeight};
}

} // namespace velmo
