// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/windowicon.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace velmo {

// Serves a window icon from a fixed set of pictures, scaling only for a size that was not drawn.
// The constructor sorts them by width, and nearest() relies on that order when pixmap() and
// actualSize() look up a picture. Sizes passed to those two are in device pixels, so
// availableSizes() divides by the application's scale and paint() multiplies by the scale of its
// device.
DrawnSizesIconEngine::DrawnSizesIconEngine(std::vector<QPixmap> pictures)
    : m_pictures(std::move(pictures))
{
    std::sort(m_pictures.begin(), m_pictures.end(),
              [](const QPixmap &a, const QPixmap &b) { return a.width() < b.width(); });
}

QPixmap DrawnSizesIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_pictures.empty() || size.isEmpty())
        return QPixmap();
    const QPixmap &picture = nearest(size);
    if (picture.size() == size)
        return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize DrawnSizesIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_pictures.empty())
        return QSize();
    return nearest(size).size().scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> DrawnSizesIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    // Asked for at the application's scale: the scale goes on the sizes offered here.
    const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QList<QSize> sizes;
    for (const QPixmap &picture : m_pictures) {
        const QSize size = (QSizeF(picture.size()) / scale).toSize();
        // Two pictures can round to one size: at scale 2, widths 15 and 16 both become 8, which is
        // offered once.
        if (!size.isEmpty() && !sizes.contains(size))
            sizes.append(size);
    }
    return sizes;
}

void DrawnSizesIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                                 QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // A 16×16 rectangle on a device of scale 2 asks for a 32×32 picture.
    QPixmap picture = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
    picture.setDevicePixelRatio(scale);
    painter->drawPixmap(rect, picture);
}

QIconEngine *DrawnSizesIconEngine::clone() const
{
    return new DrawnSizesIconEngine(m_pictures);
}

QString DrawnSizesIconEngine::key() const
{
    return QStringLiteral("DrawnSizesIconEngine");
}

// The first fit is the smallest because the pictures are sorted. Callers check for an empty list
// first, since back() needs an element.
const QPixmap &DrawnSizesIconEngine::nearest(const QSize &size) const
{
    for (const QPixmap &picture : m_pictures) {
        if (picture.width() >= size.width() && picture.height() >= size.height())
            return picture;
    }
    return m_pictures.back();
}

} // namespace velmo
