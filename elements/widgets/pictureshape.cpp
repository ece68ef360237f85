#include "elements/widgets/pictureshape.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

namespace velmo {

namespace {

using Runs = std::vector<QRect>;

// Runs of one row of pixels that differ from the key colour.
Runs rowRuns(const QRgb *row, int width, int y, QRgb key)
{
    Runs runs;
    int x = 0;
    while (x < width) {
        while (x < width && (row[x] & RGB_MASK) == key)
            ++x;
        const int start = x;
        while (x < width && (row[x] & RGB_MASK) != key)
            ++x;
        if (x > start)
            runs.emplace_back(start, y, x - start, 1);
    }
    return runs;
}

bool sameColumns(const Runs &band, const Runs &row)
{
    if (band.size() != row.size())
        return false;
    for (size_t i = 0; i < row.size(); ++i) {
        if (band[i].left() != row[i].left() || band[i].width() != row[i].width())
            return false;
    }
    return true;
}

} // namespace

QRegion shapeFromPicture(const QImage &picture, QRgb keyColour)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = keyColour & RGB_MASK;
    // Rows with the same runs are merged into one band, which keeps the rectangle list in the
    // y-x banded form QRegion expects and small for the usual mostly-rectangular skin.
    std::vector<QRect> rects;
    Runs band;
    size_t bandStart = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        Runs runs = rowRuns(row, pixels.width(), y, key);
        if (!runs.empty() && !band.empty() && band.front().bottom() == y - 1
            && sameColumns(band, runs)) {
            for (size_t i = 0; i < runs.size(); ++i)
                rects[bandStart + i].setBottom(y);
            for (QRect &rect : band)
                rect.setBottom(y);
            continue;
        }
        bandStart = rects.size();
        rects.insert(rects.end(), runs.begin(), runs.end());
        band = std::move(runs);
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

} // namespace velmo
