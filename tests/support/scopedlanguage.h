// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/widgets/uitext.h"

#include <gtest/gtest.h>

namespace velmo {

/// The texts speak `language` while it lives: English through the translation compiled into the
/// program, Russian as written. The run's language for pictures is left alone.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(UiLanguage language)
        : m_before(setTextTranslator(nullptr))
    {
        if (language == UiLanguage::English) {
            EXPECT_TRUE(installTextTranslation(UiLanguage::English));
        }
    }
    ~ScopedLanguage() { setTextTranslator(m_before); }
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;

private:
    TextTranslator m_before;
};

/// Whether `text` holds a Cyrillic letter.
inline bool hasCyrillic(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

} // namespace velmo
