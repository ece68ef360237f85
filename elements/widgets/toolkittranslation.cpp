// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace velmo {

QTranslator *installToolkitTranslation()
{
    return installToolkitTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QTranslator *installToolkitTranslation(const QString &folder)
{
    // The calculator speaks Russian whatever the user's locale, so the file is named, not looked
    // up by locale. The translator lives as long as the application that uses it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace velmo
