// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

#include <functional>

namespace velmo {

/// A picture that is decoded the first time it is asked for, so that a picture nobody may ever
/// see (a button's face under the pointer) costs nothing at start-up. Made from a ready pixmap,
/// it is simply that pixmap.
class LazyPixmap
{
public:
    using Loader = std::function<QPixmap()>;

    LazyPixmap() = default;
    /// A picture that is already decoded.
    LazyPixmap(const QPixmap &ready); // NOLINT(google-explicit-constructor): a pixmap is one
    /// A picture that `load` decodes on first use.
    explicit LazyPixmap(Loader load);

    /// The picture, decoded now if it was not yet.
    const QPixmap &get() const;
    /// True once the picture is decoded.
    bool isLoaded() const { return !m_load; }

    /// The same picture passed through `change` when it is decoded.
    LazyPixmap transformed(std::function<QPixmap(const QPixmap &)> change) const;

private:
    mutable QPixmap m_picture;
    mutable Loader m_load;
};

/// The skin picture BITMAPn drawn for a screen of `devicePixelRatio`, decoded on first use.
LazyPixmap skinPicture(int number, qreal devicePixelRatio);

} // namespace velmo
