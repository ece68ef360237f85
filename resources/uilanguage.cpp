// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/uilanguage.h"

namespace velmo {

namespace {

UiLanguage g_language = UiLanguage::Russian;

} // namespace

std::optional<UiLanguage> languageNamed(QStringView name)
{
    if (name.compare(u"ru", Qt::CaseInsensitive) == 0)
        return UiLanguage::Russian;
    if (name.compare(u"en", Qt::CaseInsensitive) == 0)
        return UiLanguage::English;
    return std::nullopt;
}

UiLanguage chooseLanguage(const QStringList &uiLanguages, QStringView requested)
{
    if (const std::optional<UiLanguage> named = languageNamed(requested))
        return *named;
    if (uiLanguages.isEmpty())
        return UiLanguage::Russian;
    // "ru", "ru-RU", "ru_UA.UTF-8": the language is what stands before the first separator.
    const QString &first = uiLanguages.constFirst();
    qsizetype end = 0;
    while (end < first.size() && first.at(end).isLetter())
        ++end;
    const QStringView language = QStringView(first).left(end);
    // The C and POSIX locales name no language: the texts stay as they are written.
    if (language.isEmpty() || language == u"C" || language == u"POSIX"
        || language.compare(u"ru", Qt::CaseInsensitive) == 0)
        return UiLanguage::Russian;
    return UiLanguage::English;
}

QString languageCode(UiLanguage language)
{
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("ru");
}

UiLanguage uiLanguage()
{
    return g_language;
}

void setUiLanguage(UiLanguage language)
{
    g_language = language;
}

} // namespace velmo
