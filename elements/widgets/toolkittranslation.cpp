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
    // Only a Russian run needs the toolkit's translation: its texts are English as written. The
    // file is named, not looked up by locale, since a run without a locale speaks Russian too.
    // The translator lives as long as the application that uses it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace velmo
