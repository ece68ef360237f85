// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/utf8characters.h"

namespace velmo {

std::vector<std::size_t> utf8CharacterStarts(std::string_view utf8)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
        if (i == 0 || !continuation)
            starts.push_back(i);
    }
    return starts;
}

} // namespace velmo
