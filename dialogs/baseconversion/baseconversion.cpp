// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/baseconversion.h"

#include "dialogs/baseconversion/valuereading.h"
#include "dialogs/baseconversion/valuewriting.h"

namespace velmo {

std::optional<std::string> convertNumber(std::string_view number, std::string_view sourceAlphabet,
                                         std::string_view targetAlphabet)
{
    // Nothing to write with: skip reading a number that could be long.
    if (targetAlphabet.empty())
        return std::nullopt;
    return writeValue(readValue(number, sourceAlphabet), targetAlphabet);
}

} // namespace velmo
