// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thiconcat.h"

namespace velmo {

// Pulls left before right, both with the same incoming value; integers 1 and 2 give "12".
void THIConcat::onRun(const TData &value)
{
    std::string text = left.read(value).toText();
    text += right.read(value).toText();
    result.fire(TData(std::move(text)));
}

} // namespace velmo
