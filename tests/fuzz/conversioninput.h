// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmo::fuzz {

/// One base conversion fuzz input taken apart. The first byte is the separator; the bytes after
/// it are the number, the source alphabet and the target alphabet, split at the first two
/// separators: "|FF|0123456789ABCDEF|01" reads FF in hexadecimal and writes it in binary. An input
/// picks a separator that its parts do not use, so any byte, zero and malformed UTF-8 included,
/// can stand in any part, and a seed stays readable. A part that is present may be empty
/// ("|12||" has an empty source and target alphabet); one that is missing takes the default
/// below, so that inputs which lost a separator to a mutation still convert between two bases.
struct ConversionInput
{
    std::string_view number;
    std::string_view source = "0123456789";
    std::string_view target = "0123456789ABCDEF";
};

ConversionInput splitConversionInput(const uint8_t *data, std::size_t size);

} // namespace velmo::fuzz
