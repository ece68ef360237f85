// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lazypixmap.h"

#include "resources/resources.h"

#include <QImage>

#include <utility>

namespace velmo {

LazyPixmap::LazyPixmap(const QPixmap &ready)
    : m_picture(ready)
{ }

LazyPixmap::LazyPixmap(Loader load)
    : m_load(std::move(load))
{ }

const QPixmap &LazyPixmap::get() const
{
    if (m_load) {
        m_picture = m_load();
        // Dropping the loader marks the picture as loaded, even if it came out null, and frees
        // what the loader captured.
        m_load = nullptr;
    }
    return m_picture;
}

LazyPixmap LazyPixmap::transformed(std::function<QPixmap(const QPixmap &)> change) const
{
    if (isLoaded())
        return LazyPixmap(change(m_picture));
    // The closure holds its own copy of this object, so it may outlive it; decoding through that
    // copy leaves this one undecoded.
    return LazyPixmap(
        [source = *this, change = std::move(change)] { return change(source.get()); });
}

LazyPixmap skinPicture(int number, qreal devicePixelRatio)
{
    return LazyPixmap([number, devicePixelRatio] {
        return QPixmap::fromImage(bitmap(number, devicePixelRatio));
    });
}

} // namespace velmo
