// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thidelete.h"

#include "elements/core/utf8characters.h"

#include <algorithm>

namespace velmo {

// Pulls a text and a position on each run and fires the text with a fixed number of characters cut
// out. Positions count characters, which remove() maps to byte offsets.
THIDelete::THIDelete(int32_t count)
    : m_count(count)
{ }

std::optional<std::string> THIDelete::remove(const std::string &utf8, int32_t position,
                                             int32_t count)
{
    const std::vector<std::size_t> starts = utf8CharacterStarts(utf8);
    const auto length = static_cast<int64_t>(starts.size());
    if (position < 1 || position > length)
        return std::nullopt;
    // 0-based index of the first character kept after the cut. For "abcd", position 2 and count 2
    // it is 3, leaving "ad". The sum is 64-bit so a huge count cannot overflow, and a negative
    // count removes nothing.
    const int64_t last = std::min<int64_t>(length, int64_t(position) - 1 + std::max(count, 0));
    const std::size_t from = starts[position - 1];
    // starts has no entry for the end of the text, so a cut reaching it uses the byte size.
    const std::size_t to = last < length ? starts[last] : utf8.size();
    std::string rest = utf8;
    rest.erase(from, to - from);
    return rest;
}

void THIDelete::onRun(const TData &value)
{
    const std::string source = text.read(value).toText();
    const int32_t at = position.read(value).toInteger();
    if (std::optional<std::string> rest = remove(source, at, m_count))
        result.fire(TData(std::move(*rest)));
}

} // namespace velmo
