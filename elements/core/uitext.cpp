// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/uitext.h"

namespace velmo {

namespace {

// Routes texts through one shared function pointer; installing another returns the previous one,
// so a caller can put it back.
TextTranslator g_translator = nullptr;

} // namespace

std::string translatedText(const char *source)
{
    return g_translator ? g_translator(source) : std::string(source);
}

TextTranslator setTextTranslator(TextTranslator translator)
{
    const TextTranslator before = g_translator;
    g_translator = translator;
    return before;
}

} // namespace velmo
