/*
 * Splits the equality it reads at the first "=" and fires the side picked at construction, or
 * nothing without an "=".
 */
#include "archive/equalitycutter.h"

#include "archive/equalitysides.h"

namespace velmo {

EqualityCutter::EqualityCutter(EqualitySide side)
    : m_side(side)
{ }

void EqualityCutter::onRun(const TData &value)
{
    const std::optional<EqualitySides> sides = splitEquality(entry.read(value).toText());
    if (!sides)
        return;
    result.fire(TData(m_side == EqualitySide::Left ? sides->left : sides->right));
}

} // namespace velmo
