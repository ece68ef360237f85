// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

// The one language a run speaks. Russian is the language the texts and pictures are written in;
// English is their translation, for every desktop that does not ask for Russian.
namespace velmo {

enum class UiLanguage {
    Russian,
    English,
};

/// The language `name` stands for: "ru" or "en", in any case; nothing for any other text.
std::optional<UiLanguage> languageNamed(QStringView name);

/// The language for a desktop whose user-interface languages are `uiLanguages`, most wanted
/// first, as QLocale::uiLanguages() gives them ("ru-RU", "de-DE", "C"). `requested` ("ru" or
/// "en"), when it names a language, decides instead. Russian when the first language is Russian,
/// and when the desktop names no language at all (nothing, "C", "POSIX"); English otherwise.
UiLanguage chooseLanguage(const QStringList &uiLanguages, QStringView requested = {});

/// The code of `language`, "ru" or "en", as the translation and picture files are named.
QString languageCode(UiLanguage language);

/// The language of this run: Russian until setUiLanguage() says otherwise.
UiLanguage uiLanguage();
void setUiLanguage(UiLanguage language);

} // namespace velmo
