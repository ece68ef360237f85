// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lightened.h"

#include <QColor>

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Checks lightened against a table: each channel covers the given percentage of its distance to
// 255, so 0 changes nothing and 100 gives white.
struct LightenCase
{
    QRgb colour;
    int percent;
    QRgb expected;
};

// For a channel of 128 at 20 percent, (20 × 127 + 100 × 128) / 100 is 153.4, cut to 153.
const LightenCase kLighten[] = {
    {qRgb(255, 255, 255), 20, qRgb(255, 255, 255)},
    {qRgb(0, 0, 0), 20, qRgb(51, 51, 51)},
    // Integer arithmetic truncates: (20 × 155 + 100 × 100) / 100 = 131.
    {qRgb(100, 100, 100), 20, qRgb(131, 131, 131)},
    {qRgb(0, 128, 128), 20, qRgb(51, 153, 153)},
    {qRgb(10, 200, 254), 0, qRgb(10, 200, 254)},
    {qRgb(10, 200, 254), 100, qRgb(255, 255, 255)},
};

TEST(LightenedTest, MovesEachChannelTowardsWhiteInIntegerSteps)
{
    for (const LightenCase &row : kLighten) {
        SCOPED_TRACE(QColor(row.colour).name().toStdString() + " by "
                     + std::to_string(row.percent));
        EXPECT_EQ(lightened(QColor(row.colour), row.percent).rgb(), row.expected);
    }
}

} // namespace
} // namespace velmo
