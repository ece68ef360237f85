// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/uitext.h"

#include <QTranslator>

namespace velmo {

namespace {

// Read directly rather than through the application, so that the texts printed before the
// application object exists (--help) are translated too.
QTranslator *g_translator = nullptr;

std::string translateWithQt(const char *source)
{
    const QString text = g_translator->translate(kTextContext, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

} // namespace

QString uiText(const char *source)
{
    return QString::fromStdString(translatedText(source));
}

bool installTextTranslation(UiLanguage language)
{
    if (language == UiLanguage::Russian)
        return true;
    if (g_translator != nullptr) {
        setTextTranslator(translateWithQt);
        return true;
    }
    // Kept for the life of the process: every text shown until the end goes through it.
    auto *translator = new QTranslator;
    if (!translator->load(QStringLiteral(":/i18n/velmo_%1.qm").arg(languageCode(language)))) {
        delete translator;
        return false;
    }
    g_translator = translator;
    setTextTranslator(translateWithQt);
    return true;
}

} // namespace velmo
