// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/shippedguide.h"

#include "resources/uilanguage.h"
#include "velmo_identity.h"

#include <QCoreApplication>
#include <QDir>

namespace velmo {

QString shippedGuidePath()
{
    // Never resolved through links: the guide must be a plain file at exactly this place. A
    // translation lies beside it, named with its language: guide.en.html.
    QString guide = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                    + QString::fromUtf8(kGuideFromProgram));
    if (uiLanguage() != UiLanguage::Russian) {
        const qsizetype dot = guide.lastIndexOf(QLatin1Char('.'));
        guide.insert(dot, QLatin1Char('.') + languageCode(uiLanguage()));
    }
    return guide;
}

} // namespace velmo
