// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/pictureshape.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <vector>

namespace velmo {

namespace {

using Runs = std::vector<QRect>;

// Marks in `inside` (one entry a logical pixel) the pixels of one device row that differ from
// the key colour, `Scale` device pixels to a logical one. XOR with the key leaves colour bits only
// where a device pixel differs from it. The scale is fixed at compile time so that the loop is
// plain arithmetic: it runs over the whole window at start-up.
template<int Scale> void markDifferences(const QRgb *line, QRgb key, std::vector<char> &inside)
{
    const size_t width = inside.size();
    for (size_t x = 0; x < width; ++x) {
        QRgb difference = 0;
        for (size_t part = 0; part < Scale; ++part)
            difference |= line[x * Scale + part] ^ key;
        inside[x] |= char((difference & RGB_MASK) != 0);
    }
}

// Which pixels of logical row `y` lie inside the shape, into `inside`. A picture with a device
// pixel ratio of n has n×n device pixels per logical pixel; the logical pixel is inside when any
// of them differs from the key colour, so nothing drawn is cut off at the edge.
void markInsideRow(const QImage &pixels, int y, int scale, QRgb key, std::vector<char> &inside)
{
    std::fill(inside.begin(), inside.end(), char(0));
    for (int row = y * scale; row < (y + 1) * scale; ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(row));
        switch (scale) {
        case 1:
            markDifferences<1>(line, key, inside);
            break;
        case 2:
            markDifferences<2>(line, key, inside);
            break;
        default:
            for (size_t x = 0; x < inside.size() * size_t(scale); ++x)
                inside[x / size_t(scale)] |= char(((line[x] ^ key) & RGB_MASK) != 0);
            break;
        }
    }
}

// Runs of one logical row of pixels inside the shape.
Runs rowRuns(const std::vector<char> &inside, int y)
{
    Runs runs;
    const int width = int(inside.size());
    int x = 0;
    while (x < width) {
        while (x < width && !inside[size_t(x)])
            ++x;
        const int start = x;
        while (x < width && inside[size_t(x)])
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
    const int scale = std::max(1, qRound(picture.devicePixelRatio()));
    const int height = pixels.height() / scale;
    // Rows with the same runs are merged into one band, which keeps the rectangle list in the
    // y-x banded form QRegion expects and small for the usual mostly-rectangular skin.
    std::vector<QRect> rects;
    Runs band;
    size_t bandStart = 0;
    std::vector<char> inside(size_t(pixels.width() / scale));
    for (int y = 0; y < height; ++y) {
        markInsideRow(pixels, y, scale, key, inside);
        Runs runs = rowRuns(inside, y);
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
