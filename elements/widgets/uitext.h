// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/uitext.h"
#include "resources/uilanguage.h"

#include <QString>

namespace velmo {

/// The text a window shows for a marked source text (UTF-8), in the language of the run.
QString uiText(const char *source);

/// Makes the calculator's own texts speak `language`: for English, loads the translation
/// compiled into the program and routes every marked text through it; for Russian, the language
/// the texts are written in, changes nothing. False when the translation cannot be loaded, in
/// which case the texts stay as written. Needs no application object.
bool installTextTranslation(UiLanguage language);

} // namespace velmo
