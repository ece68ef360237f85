// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archiveitemdelegate.h"

#include "archive/shownstretch.h"
#include "elements/widgets/fontsetup.h"
#include "elements/widgets/lightened.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

namespace velmo {

namespace {

const QColor kTeal(0, 128, 128);
const QColor kTextColour(Qt::black);
const QColor kBackground(Qt::white);

void paintSelection(QPainter *painter, const QRect &row)
{
    // The system's window colour is the palette's base colour (the background of text areas),
    // not QPalette::Window, which is the colour of dialog faces.
    const QColor top = lightened(QGuiApplication::palette().color(QPalette::Base), 20);
    const QRect inside = row.adjusted(1, 1, -1, -1);
    QLinearGradient gradient(inside.topLeft(), inside.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, kTeal);
    painter->fillRect(inside, gradient);
    painter->setPen(kTeal);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(row.adjusted(0, 0, -1, -1));
}

} // namespace

void ArchiveItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    painter->save();
    painter->setClipRect(option.rect);
    if (option.state.testFlag(QStyle::State_Selected))
        paintSelection(painter, option.rect);
    else
        painter->fillRect(option.rect, kBackground);

    ensureCalculatorFonts();
    const QFontMetrics metrics(option.font);
    const int indent = 2 + metrics.horizontalAdvance(QLatin1Char('W')) / 2;
    const QRect textArea = option.rect.adjusted(indent, 0, 0, 0);
    painter->setFont(option.font);
    painter->setPen(kTextColour);
    // Without Qt::TextShowMnemonic an "&" in an expression is drawn as itself.
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // Only what fits in the row is laid out: an equality may be megabytes long.
    painter->drawText(
        textArea, flags,
        shownStretch(index.data(Qt::DisplayRole).toString(), metrics, textArea.width(), flags));
    painter->restore();
}

QSize ArchiveItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    Q_UNUSED(index);
    return {option.rect.width(), kRowHeight};
}

} // namespace velmo
