// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lightened.h"

#include <QColor>

namespace velmo {

namespace {

int lightenedChannel(int channel, int percent)
{
    // For percent 0 to 100 the result stays between channel and 255: channel 100 at 50 gives (7750
    // + 10000) / 100 = 177, rounded down.
    return (percent * (255 - channel) + 100 * channel) / 100;
}

} // namespace

QColor lightened(const QColor &colour, int percent)
{
    return QColor(lightenedChannel(colour.red(), percent),
                  lightenedChannel(colour.green(), percent),
                  lightenedChannel(colour.blue(), percent), colour.alpha());
}

} // namespace velmo
