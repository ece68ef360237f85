// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts the user reads are written in Russian in the source and marked with
// QT_TRANSLATE_NOOP("velmo", ...), where the translation tools find them. They travel through the
// graphs as written, so a menu's chosen caption is matched against the same text in every
// language, and are translated only where a window shows them. A text composed of pieces (a
// message and a position) is translated piece by piece before it is put together.

#include <string>

// The same definition as Qt's, for the files that do not see Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace velmo {

/// The translation context of every text of the calculator.
inline constexpr char kTextContext[] = "velmo";

/// Gives the text the user reads for a marked source text (UTF-8).
using TextTranslator = std::string (*)(const char *source);

/// The text the user reads for `source`: `source` itself until a translator is installed.
std::string translatedText(const char *source);

/// Installs `translator`; null shows the source texts. Returns the one installed before.
TextTranslator setTextTranslator(TextTranslator translator);

} // namespace velmo
