// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resources.h"

#include "evaluator/cp1251.h"
#include "resources/storedpicture.h"
#include "resources/uilanguage.h"
#include "resources/windowicon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <string_view>
#include <vector>

namespace velmo {

namespace {

// The stored picture that `pick` finds in the bytes of the resource at `path`. The pixels are
// read in place from the program's own data (the build stores them uncompressed), or else kept
// from the resource system's decompression; no image decoder is involved.
template<class Pick> QImage readStored(const QString &path, Pick pick)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return viewStoredPicture(
            pick(QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size())));
    const QByteArray bytes = resource.uncompressedData();
    return loadStoredPicture(pick(QByteArrayView(bytes)).toByteArray());
}

QByteArrayView whole(QByteArrayView bytes)
{
    return bytes;
}

} // namespace

QString bitmapPackPath(int scale)
{
    Q_ASSERT(scale == 1 || scale == 2);
    if (scale == 1)
        return QStringLiteral(":/bitmaps/pictures.pack");
    return QStringLiteral(":/bitmaps/pictures@%1x.pack").arg(scale);
}

QString translatedBitmapPackPath(int scale, UiLanguage language)
{
    Q_ASSERT(scale == 1 || scale == 2);
    Q_ASSERT(language == UiLanguage::English);
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral(":/bitmaps/pictures%1.%2.pack").arg(suffix, languageCode(language));
}

int bitmapScale(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? 2 : 1;
}

QImage bitmap(int number, qreal devicePixelRatio)
{
    Q_ASSERT(number >= 0 && number < kBitmapCount);
    const int scale = bitmapScale(devicePixelRatio);
    const auto pick = [number](QByteArrayView pack) {
        return packedPicture(pack, number);
    };
    // A picture with words has a drawing of its own in the translation's pack; the others are
    // read from the one pack every language shares.
    QImage image;
    if (uiLanguage() != UiLanguage::Russian)
        image = readStored(translatedBitmapPackPath(scale, uiLanguage()), pick);
    if (image.isNull())
        image = readStored(bitmapPackPath(scale), pick);
    image.setDevicePixelRatio(scale);
    return image;
}

QString iconPath(int size)
{
    if (size == kLargestIconSize)
        return QStringLiteral(":/icons/ICON0.pixels");
    return QStringLiteral(":/icons/ICON0-%1.pixels").arg(size);
}

QImage iconPicture(int size)
{
    return readStored(iconPath(size), whole);
}

QIcon programIcon()
{
    // The window system takes every size when the window is shown, so none is read in vain. The
    // pictures carry the screen's scale, which the icon gives each picture it hands out: set here
    // once, it costs no copy of the picture on the way.
    const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    std::vector<QPixmap> pictures;
    for (int size : kWindowIconSizes) {
        QImage picture = iconPicture(size);
        picture.setDevicePixelRatio(scale);
        pictures.push_back(QPixmap::fromImage(picture));
    }
    return QIcon(new DrawnSizesIconEngine(std::move(pictures)));
}

QString legendPath()
{
    if (uiLanguage() == UiLanguage::Russian)
        return QStringLiteral(":/text/STR1");
    return QStringLiteral(":/text/STR1.%1").arg(languageCode(uiLanguage()));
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
