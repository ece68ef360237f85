// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QImage;

// The form in which the pictures are compiled into the program: their pixels as they are, so that
// showing one costs a copy rather than a PNG decode. The build derives it from the committed PNG
// files; the resource system compresses it as a whole, and that is undone when it is read.
// Layout: "VPIX", then width, height and QImage::Format as little-endian 32-bit numbers, then
// the rows of 32-bit pixels, top to bottom, without padding.
namespace velmo {

/// `picture` in the stored form; 32-bit pixels, with an alpha channel if it has one.
QByteArray storePicture(const QImage &picture);

/// The picture held by `stored`, or a null image if it is not in the stored form. The image
/// shares the bytes rather than copying them.
QImage loadStoredPicture(QByteArray stored);

/// The picture held by `stored`, read in place: the bytes must outlive every copy of the image
/// (the program's own compiled-in data does). A null image if they are not in the stored form.
QImage viewStoredPicture(QByteArrayView stored);

} // namespace velmo
