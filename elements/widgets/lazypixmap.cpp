#include "elements/widgets/lazypixmap.h"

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
        m_load = nullptr;
    }
    return m_picture;
}

} // namespace velmo
