// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QPixmap>

#include <vector>

namespace velmo {

/// An icon drawn at a few fixed sizes, for windows. The X window system takes every size an icon
/// offers and asks for each at the screen's scale; offering the drawn sizes divided by that scale
/// makes every picture it asks for one that is drawn, where the toolkit's own icon would scale the
/// largest picture down for each size on a dense screen. A size that is not drawn is scaled from
/// the nearest larger picture (or the largest).
class DrawnSizesIconEngine : public QIconEngine
{
public:
    /// The icon of `pictures`, one per size, in any order.
    explicit DrawnSizesIconEngine(std::vector<QPixmap> pictures);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // The smallest picture at least `size`, or the largest.
    const QPixmap &nearest(const QSize &size) const;

    std::vector<QPixmap> m_pictures; // smallest first
};

} // namespace velmo
