// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/pictureshape.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cstring>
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

// True when a pixel of the device row has the key colour. Most rows of a skin have none, and this
// one loop, which the compiler vectorises, tells them from the rest.
bool holdsKey(const QRgb *line, size_t count, QRgb key)
{
    unsigned found = 0;
    for (size_t x = 0; x < count; ++x)
        found += ((line[x] ^ key) & RGB_MASK) == 0 ? 1u : 0u;
    return found != 0;
}

// True when the logical row `y` lies wholly inside the shape.
bool wholeRowInside(const QImage &pixels, int y, int scale, QRgb key)
{
    for (int row = y * scale; row < (y + 1) * scale; ++row) {
        if (holdsKey(reinterpret_cast<const QRgb *>(pixels.constScanLine(row)),
                     size_t(pixels.width()), key))
            return false;
    }
    return true;
}

// Runs of one logical row of pixels inside the shape.
Runs rowRuns(const std::vector<char> &inside, int y)
{
    Runs runs;
    const char *const begin = inside.data();
    const char *const end = begin + inside.size();
    const char *x = begin;
    while (x < end) {
        const auto *start = static_cast<const char *>(std::memchr(x, 1, size_t(end - x)));
        if (!start)
            break;
        const auto *stop = static_cast<const char *>(std::memchr(start, 0, size_t(end - start)));
        if (!stop)
            stop = end;
        runs.emplace_back(int(start - begin), y, int(stop - start), 1);
        x = stop;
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
        Runs runs;
        if (wholeRowInside(pixels, y, scale, key)) {
            runs.emplace_back(0, y, int(inside.size()), 1);
        } else {
            markInsideRow(pixels, y, scale, key, inside);
            runs = rowRuns(inside, y);
        }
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
