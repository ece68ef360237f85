// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

class QImage;

// The form in which the pictures are compiled into the program: their pixels as they are, so that
// showing one costs no decoding. The build derives it from the committed PNG files and compiles
// it in uncompressed, to be read in place; a compressed copy can be read as well.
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

/// Pictures numbered from 0 in one block, each in the stored form, so that the pictures shown
/// together can lie together in memory: reading one in place then touches few pages that hold
/// no picture in use. The block is "VPAK", the count, then for each number the offset and size
/// of its picture (little-endian 32-bit numbers), then the pictures: first those named by
/// `first`, in that order, then the rest by number. A null picture is stored as nothing: the pack
/// holds no picture of that number.
QByteArray storePicturePack(const std::vector<QImage> &pictures, const std::vector<int> &first);

/// The stored form of picture `number` in `pack`, a view into it; empty if the pack is not in
/// that form or holds no such picture.
QByteArrayView packedPicture(QByteArrayView pack, int number);

} // namespace velmo
