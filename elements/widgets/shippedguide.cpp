// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/shippedguide.h"

#include "velmo_identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmo {

QString shippedGuidePath()
{
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                         + QString::fromUtf8(kGuideFromProgram));
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

} // namespace velmo
