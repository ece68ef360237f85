// SPDX-License-Identifier: GPL-3.0-or-later
// velmo-conversion-fuzz: the base conversion on arbitrary bytes, checked against a reference that
// shares none of the program's code. See conversioninput.h for how an input is taken apart.

#include "dialogs/baseconversion/baseconversion.h"
#include "tests/fuzz/conversioninput.h"
#include "tests/fuzz/conversionreference.h"
#include "tests/fuzz/fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace velmo::fuzz {
namespace {

// Enough of two long results to find where they part.
std::string describe(const std::optional<std::string> &result)
{
    if (!result)
        return "nothing";
    constexpr std::size_t kShown = 200;
    return "\"" + result->substr(0, kShown) + (result->size() > kShown ? "\"…" : "\"");
}

} // namespace
} // namespace velmo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    using namespace velmo::fuzz;
    const ConversionInput input = splitConversionInput(data, size);
    const std::optional<std::string> result =
        velmo::convertNumber(input.number, input.source, input.target);
    const std::optional<std::string> expected =
        referenceConversion(input.number, input.source, input.target);
    check(result == expected, "the conversion differs from the reference",
          "gave " + describe(result) + ", expected " + describe(expected));
    return 0;
}
