// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resources.h"

#include "evaluator/cp1251.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <string_view>

namespace velmo {

namespace {

// Naming the format keeps the reader from probing the image-format plugins (and loading them,
// with their libraries) to find one for a file that is PNG by construction; PNG itself is built
// into Qt.
QImage readPng(const QString &path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QString bitmapPath(int number, int scale)
{
    Q_ASSERT(number >= 0 && number < kBitmapCount);
    Q_ASSERT(scale == 1 || scale == 2);
    if (scale == 1)
        return QStringLiteral(":/bitmaps/BITMAP%1.png").arg(number);
    return QStringLiteral(":/bitmaps/BITMAP%1@%2x.png").arg(number).arg(scale);
}

int bitmapScale(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? 2 : 1;
}

QImage bitmap(int number, qreal devicePixelRatio)
{
    const int scale = bitmapScale(devicePixelRatio);
    QImage image = readPng(bitmapPath(number, scale));
    image.setDevicePixelRatio(scale);
    return image;
}

QString iconPath(int size)
{
    if (size == kLargestIconSize)
        return QStringLiteral(":/icons/ICON0.png");
    return QStringLiteral(":/icons/ICON0-%1.png").arg(size);
}

QIcon programIcon()
{
    // Added as pixmaps: QIcon::addFile would probe the image-format plugins for each file. The
    // window system takes every size when the window is shown, so none is decoded in vain.
    QIcon icon;
    for (int size : kWindowIconSizes)
        icon.addPixmap(QPixmap::fromImage(readPng(iconPath(size))));
    return icon;
}

QString legendPath()
{
    return QStringLiteral(":/text/STR1");
}

QString fromWindows1251(const QByteArray &bytes)
{
    // The unassigned byte 0x98 reads as U+FFFD, as the evaluator reads it.
    return QString::fromStdString(windows1251ToUtf8(std::string_view(bytes.data(), bytes.size())));
}

QStringList decodeLegend(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    const QString text = fromWindows1251(end < 0 ? bytes : bytes.left(end));
    if (text.isEmpty())
        return {};
    return text.split(QStringLiteral("\r\n"));
}

QStringList legendLines()
{
    QFile file(legendPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeLegend(file.readAll());
}

} // namespace velmo
