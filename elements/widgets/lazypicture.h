#pragma once

#include <QPixmap>
#include <QString>

namespace velmo {

/// A skin picture decoded on first use: a window nobody has opened yet costs no decoding at
/// start-up. The alpha channel is dropped, as for every skin picture.
class LazyPicture
{
public:
    LazyPicture() = default;
    /// The picture stored at `path`, decoded when first asked for.
    explicit LazyPicture(QString path);
    /// A picture already decoded.
    explicit LazyPicture(const QPixmap &picture);

    /// The picture, decoded now if it was not yet; null if there is none.
    const QPixmap &pixmap() const;
    /// True once the picture has been decoded (or was given decoded).
    bool isDecoded() const { return m_path.isEmpty(); }

private:
    mutable QString m_path;
    mutable QPixmap m_pixmap;
};

} // namespace velmo
