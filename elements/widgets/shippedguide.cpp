// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/shippedguide.h"

#include "velmo_identity.h"

#include <QCoreApplication>
#include <QDir>

namespace velmo {

QString shippedGuidePath()
{
    // Never resolved through links: the guide must be a plain file at exactly this place.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QString::fromUtf8(kGuideFromProgram));
}

} // namespace velmo
