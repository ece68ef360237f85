// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/thiequalitycutter.h"

#include "archive/equalitysides.h"

namespace velmo {

THIEqualityCutter::THIEqualityCutter(EqualitySide side)
    : m_side(side)
{ }

void THIEqualityCutter::onRun(const TData &value)
{
    const std::optional<EqualitySides> sides = splitEquality(entry.read(value).toText());
    if (!sides)
        return;
    // An empty side is fired too: "5=" cut for the right gives empty text, while an entry without
    // "=" has already returned.
    result.fire(TData(m_side == EqualitySide::Left ? sides->left : sides->right));
}

} // namespace velmo
