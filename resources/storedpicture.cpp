// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/storedpicture.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace velmo {

namespace {

constexpr char kMagic[] = "VPIX";
constexpr qsizetype kHeaderSize = 16;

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
    const auto *pixels = reinterpret_cast<const uchar *>(stored.data()) + kHeaderSize;
    const QImage picture(pixels, shape->width, shape->height, qsizetype(shape->width) * 4,
                         shape->format);
    if (reinterpret_cast<quintptr>(pixels) % alignof(std::uint32_t) != 0)
        return picture.copy();
    return picture;
}

} // namespace velmo
