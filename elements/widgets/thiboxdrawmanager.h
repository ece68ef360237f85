// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

class QFont;
class QPainter;
class QPalette;

namespace velmo {

/// Item painter of owner-drawn lists and drop-down lists: a selected item is a vertical gradient
/// inside a one-pixel outline, other items the list's background colour, and, if the strip is on,
/// every list item shows a horizontal gradient strip at its left before its text.
class THIBoxDrawManager
{
public:
    /// The height of every item, in pixels.
    static constexpr int kItemHeight = 20;

    /// Which colours the painter uses.
    enum class ColourSet {
        Lists,  ///< the drop-down lists of the piece-building dialogs: teal, with the strip
        Legend, ///< the legend list: the system highlight colour, white outline, no strip
    };

    /// One item to paint.
    struct Item
    {
        QRect rect;
        QString text;
        bool selected = false;       ///< a selected list item, or the focused selection field
        bool selectionField = false; ///< the drop-down list's own field, not a list item
    };

    explicit THIBoxDrawManager(ColourSet set);

    /// Paints `item` with `font` in black; `colours` gives the system colours.
    void paint(QPainter &painter, const Item &item, const QFont &font,
               const QPalette &colours) const;

    /// A delegate that paints a list view's rows with this painter, each kItemHeight high. The
    /// painter must outlive it.
    QStyledItemDelegate *makeDelegate(QObject *parent) const;

private:
    ColourSet m_set;
};

/// Paints a list view's rows through a THIBoxDrawManager.
class BoxDrawDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    BoxDrawDelegate(const THIBoxDrawManager &painter, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const THIBoxDrawManager &m_painter;
};

} // namespace velmo
