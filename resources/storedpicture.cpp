// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/storedpicture.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace velmo {

namespace {

// Turns pictures into a flat byte form and back, singly or as a numbered pack. Writing goes
// through storePicture, which storePicturePack calls for each non-null picture before laying the
// results out behind an offset table. Reading runs the other way: packedPicture cuts one picture's
// bytes out of a pack, and loadStoredPicture or viewStoredPicture wraps them in a QImage once
// shapeOf has accepted the header. The two readers differ in who owns the pixels afterwards.
constexpr char kMagic[] = "VPIX";
constexpr qsizetype kHeaderSize = 16;
constexpr char kPackMagic[] = "VPAK";
constexpr qsizetype kPackHeaderSize = 8;
constexpr qsizetype kPackEntrySize = 8;
// More than a skin could ever hold; a bound on what a damaged count may make us read.
constexpr std::uint32_t kMaxPackCount = 65536;

// All three formats take four bytes a pixel, which every size and row calculation here relies on.
bool isStoredFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

void appendNumber(QByteArray &bytes, std::uint32_t number)
{
    const std::uint32_t little = qToLittleEndian(number);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// Checks no bounds: the caller must first make sure that four bytes follow `offset`.
std::uint32_t numberAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.data() + offset);
}

struct StoredShape
{
    int width;
    int height;
    QImage::Format format;
};

std::optional<StoredShape> shapeOf(QByteArrayView stored)
{
    if (stored.size() < kHeaderSize || std::memcmp(stored.data(), kMagic, 4) != 0)
        return std::nullopt;
    const std::uint32_t width = numberAt(stored, 4);
    const std::uint32_t height = numberAt(stored, 8);
    const auto format = QImage::Format(numberAt(stored, 12));
    // The limits come before the multiplication and keep the product at 2^30 bytes or less. The
    // length must match exactly: a 2 by 3 picture needs 16 + 2 * 3 * 4 = 40 bytes, and one byte
    // more or less is refused.
    if (!isStoredFormat(format) || width > 16384 || height > 16384
        || stored.size() != kHeaderSize + qsizetype(width) * height * 4)
        return std::nullopt;
    return StoredShape {int(width), int(height), format};
}

} // namespace

QByteArray storePicture(const QImage &picture)
{
    const QImage pixels = isStoredFormat(picture.format())
        ? picture
        : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                            : QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    QByteArray stored;
    stored.reserve(kHeaderSize + rowBytes * pixels.height());
    stored.append(kMagic, 4);
    appendNumber(stored, std::uint32_t(pixels.width()));
    appendNumber(stored, std::uint32_t(pixels.height()));
    appendNumber(stored, std::uint32_t(pixels.format()));
    // Copied row by row because a QImage may have a stride wider than its pixels, while the stored
    // rows have no padding.
    for (int y = 0; y < pixels.height(); ++y)
        stored.append(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes);
    return stored;
}

QImage loadStoredPicture(QByteArray stored)
{
    const std::optional<StoredShape> shape = shapeOf(stored);
    if (!shape)
        return {};
    // The image keeps the bytes alive and frees them with its last copy; they are its own to
    // change, so marking the device pixel ratio copies nothing. Pixels that do not start at a
    // 32-bit boundary (never so on the heap) are copied to one that does.
    auto *kept = new QByteArray(std::move(stored));
    // Taken only after the move, since the non-const data() detaches bytes that are still shared
    // and so may move them.
    auto *pixels = reinterpret_cast<uchar *>(kept->data()) + kHeaderSize;
    QImage picture(
        pixels, shape->width, shape->height, qsizetype(shape->width) * 4, shape->format,
        [](void *bytes) { delete static_cast<QByteArray *>(bytes); }, kept);
    if (reinterpret_cast<quintptr>(pixels) % alignof(std::uint32_t) != 0)
        return picture.copy();
    return picture;
}

QImage viewStoredPicture(QByteArrayView stored)
{
    const std::optional<StoredShape> shape = shapeOf(stored);
    if (!shape)
        return {};
    // Given a const pointer, QImage treats the pixels as read-only: changing them through the
    // image makes a copy first.
    const auto *pixels = reinterpret_cast<const uchar *>(stored.data()) + kHeaderSize;
    const QImage picture(pixels, shape->width, shape->height, qsizetype(shape->width) * 4,
                         shape->format);
    if (reinterpret_cast<quintptr>(pixels) % alignof(std::uint32_t) != 0)
        return picture.copy();
    return picture;
}

QByteArray storePicturePack(const std::vector<QImage> &pictures, const std::vector<int> &first)
{
    const int count = int(pictures.size());
    // Becomes a permutation of all the numbers; repeats and numbers out of range in `first` are
    // dropped. With five pictures, {3, 1, 3, 9} gives 3, 1, 0, 2, 4.
    std::vector<int> order;
    for (const int number : first) {
        if (number >= 0 && number < count && std::ranges::find(order, number) == order.end())
            order.push_back(number);
    }
    for (int number = 0; number < count; ++number) {
        if (std::ranges::find(order, number) == order.end())
            order.push_back(number);
    }

    std::vector<QByteArray> stored(pictures.size());
    for (int number = 0; number < count; ++number)
        if (!pictures[size_t(number)].isNull())
            stored[size_t(number)] = storePicture(pictures[size_t(number)]);
    // Every stored picture is a whole number of 32-bit words, so each starts where the one
    // before ended and all stay as aligned as the block.
    std::vector<std::uint32_t> offsets(pictures.size());
    // With three pictures the data starts at 8 + 8 * 3 = 32. For order 2, 0, 1 and sizes 40, 0 and
    // 20, the offsets are 32, 72 and 72: a null picture takes no room.
    auto offset = std::uint32_t(kPackHeaderSize + kPackEntrySize * count);
    for (const int number : order) {
        offsets[size_t(number)] = offset;
        offset += std::uint32_t(stored[size_t(number)].size());
    }

    QByteArray pack;
    pack.reserve(offset);
    pack.append(kPackMagic, 4);
    appendNumber(pack, std::uint32_t(count));
    // The table goes by number, so a lookup needs no search; the data below must follow `order`,
    // as the offsets were summed that way.
    for (int number = 0; number < count; ++number) {
        appendNumber(pack, offsets[size_t(number)]);
        appendNumber(pack, std::uint32_t(stored[size_t(number)].size()));
    }
    for (const int number : order)
        pack.append(stored[size_t(number)]);
    return pack;
}

QByteArrayView packedPicture(QByteArrayView pack, int number)
{
    if (pack.size() < kPackHeaderSize || std::memcmp(pack.data(), kPackMagic, 4) != 0)
        return {};
    const std::uint32_t count = numberAt(pack, 4);
    if (count > kMaxPackCount || number < 0 || std::uint32_t(number) >= count
        || pack.size() < kPackHeaderSize + kPackEntrySize * qsizetype(count))
        return {};
    const qsizetype entry = kPackHeaderSize + kPackEntrySize * number;
    const qsizetype offset = numberAt(pack, entry);
    const qsizetype size = numberAt(pack, entry + 4);
    // Comparing with the bytes left avoids adding two numbers read from the pack: in 100 bytes,
    // offset 90 with size 20 fails because only 10 remain.
    if (offset > pack.size() || size > pack.size() - offset)
        return {};
    // A null picture's entry yields an empty view, which shapeOf refuses as shorter than a header,
    // so the reader returns a null image.
    return pack.sliced(offset, size);
}

} // namespace velmo
