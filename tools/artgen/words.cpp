// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/words.h"

#include <QTranslator>

namespace artgen {

namespace {

// Keeps the language the pictures are painted in and looks up texts for it, reading the English
// translation once, on first use.
Language g_language = Language::Russian;

const QTranslator &english()
{
    static const QTranslator *const translator = [] {
        auto *loaded = new QTranslator;
        // A failed load leaves the translator empty: translationLoaded() then returns false and
        // words() falls back to the Russian source, as it does for a single untranslated text.
        if (!loaded->load(QStringLiteral(":/i18n/velmo_en.qm")))
            loaded->setObjectName(QStringLiteral("missing"));
        return loaded;
    }();
    return *translator;
}

} // namespace

Language pictureLanguage()
{
    return g_language;
}

void setPictureLanguage(Language language)
{
    g_language = language;
}

bool translationLoaded()
{
    return !english().isEmpty();
}

QString words(const char *source)
{
    if (g_language == Language::English) {
        const QString translated = english().translate("velmo", source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

} // namespace artgen
