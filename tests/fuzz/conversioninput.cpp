// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/conversioninput.h"

namespace velmo::fuzz {

// The parts are views into data, not copies, so the buffer must outlive the result.
ConversionInput splitConversionInput(const uint8_t *data, std::size_t size)
{
    ConversionInput input;
    // front() needs at least one byte; an empty input keeps the defaults.
    if (size == 0)
        return input;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const char separator = bytes.front();
    std::string_view rest = bytes.substr(1);

    std::size_t end = rest.find(separator);
    // Without a separator end is npos and substr takes everything left: "|FF" has the number FF
    // and both default alphabets.
    input.number = rest.substr(0, end);
    if (end == std::string_view::npos)
        return input;
    rest.remove_prefix(end + 1);

    end = rest.find(separator);
    input.source = rest.substr(0, end);
    if (end == std::string_view::npos)
        return input;
    // Everything after the second separator is the target, later separators included.
    input.target = rest.substr(end + 1);
    return input;
}

} // namespace velmo::fuzz
