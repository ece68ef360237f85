/*
 * Holds a path until pixmap() first decodes it into an opaque pixmap, then clears the path, whose
 * emptiness marks the decoding as done.
 */
#include "elements/widgets/lazypicture.h"

#include "elements/widgets/opaquepixmap.h"

#include <utility>

namespace velmo {

LazyPicture::LazyPicture(QString path)
    : m_path(std::move(path))
{ }

LazyPicture::LazyPicture(const QPixmap &picture)
    : m_pixmap(opaquePixmap(picture))
{ }

const QPixmap &LazyPicture::pixmap() const
{
    if (!m_path.isEmpty()) {
        m_pixmap = opaquePixmap(QPixmap(m_path));
        m_path.clear();
    }
    return m_pixmap;
}

} // namespace velmo
