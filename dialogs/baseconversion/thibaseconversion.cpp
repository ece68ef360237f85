// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/thibaseconversion.h"

#include "dialogs/baseconversion/baseconversion.h"

#include <string>

namespace velmo {

void THIBaseConversion::onRun()
{
    // The target alphabet is pulled once and serves both for the base and for every digit: the
    // conversion runs to its end before any event leaves, so nothing could change it in between.
    const std::string numberText = number.read().toText();
    const std::string source = sourceAlphabet.read().toText();
    const std::string target = targetAlphabet.read().toText();
    if (const std::optional<std::string> converted = convertNumber(numberText, source, target))
        result.fire(TData(*converted));
}

} // namespace velmo
