// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmo {

/// The caret places of a line's text, as the standard line edit finds them: a character is a
/// whole grapheme cluster (a letter with its marks, a flag, an emoji sequence), and a word step
/// stops where the standard line edit's does. Each looks only at the characters around `from`
/// (and along the word it crosses), so a step costs the same in a text of any length.
qsizetype nextCharacterStep(const QString &text, qsizetype from);
qsizetype previousCharacterStep(const QString &text, qsizetype from);
qsizetype nextWordStep(const QString &text, qsizetype from);
qsizetype previousWordStep(const QString &text, qsizetype from);

/// The word a double click at `index` selects: {start, end}, trailing spaces left out unless the
/// click was on them.
std::pair<qsizetype, qsizetype> wordAt(const QString &text, qsizetype index);

} // namespace velmo
