// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thilength.h"

#include "elements/core/utf8characters.h"

namespace velmo {

// Counts the characters of a text, keeping the latest count for later pulls.
int32_t THILength::characterCount(std::string_view utf8)
{
    return static_cast<int32_t>(utf8CharacterStarts(utf8).size());
}

void THILength::onRun(const TData &value)
{
    // Stored before firing, so elements set off by result already pull the new length.
    m_length = characterCount(text.read(value).toText());
    result.fire(TData(m_length));
}

} // namespace velmo
