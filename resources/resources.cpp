#include "resources/resources.h"

#include "evaluator/cp1251.h"

#include <QFile>
#include <QIcon>

#include <string_view>

namespace velmo {

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 256};

} // namespace

QString bitmapPath(int number)
{
    Q_ASSERT(number >= 0 && number < kBitmapCount);
    return QStringLiteral(":/bitmaps/BITMAP%1.png").arg(number);
}

QString iconPath(int size)
{
    // The largest drawing keeps the plain name, so the icon has one obvious path.
    if (size == 256)
        return QStringLiteral(":/icons/ICON0.png");
    return QStringLiteral(":/icons/ICON0-%1.png").arg(size);
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(iconPath(size), QSize(size, size));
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
