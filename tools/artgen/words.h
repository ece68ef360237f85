// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The words painted into the pictures are the program's own texts: written in Russian, marked
// with QT_TRANSLATE_NOOP("velmo", ...) and translated through the same English translation the
// program uses, which is compiled into artgen too. So a picture and the text a screen reader
// speaks for it cannot drift apart.
namespace artgen {

enum class Language {
    Russian,
    English,
};

/// Every language the pictures are drawn in, Russian, the one they are written in, first.
inline constexpr Language kLanguages[] = {Language::Russian, Language::English};

/// The language the pictures are being drawn in; Russian until set.
Language pictureLanguage();
void setPictureLanguage(Language language);

/// Whether the English translation could be read; without it no English picture is drawn.
bool translationLoaded();

/// The words painted for the marked text `source` (UTF-8) in the picture language.
QString words(const char *source);

} // namespace artgen
