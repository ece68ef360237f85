// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/functionheavyset.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace velmo::bench {

namespace {

// Builds a fixed workload of expression text. The first call of functionHeavySet has makeLines
// fill a static vector, joining the texts from call with random operators. One seeded Arguments
// generator supplies the functions, operands and operators alike, so an added or dropped draw
// changes the text that follows it.
constexpr int kLines = 1000;
constexpr int kCallsPerLine = 4;

// Arguments are decimal texts built from integers, so that every standard library makes the same
// lines from the same seed.
class Arguments
{
public:
    /// A number from `low` to `high` (exclusive) with `decimals` digits after the point.
    std::string between(int64_t low, int64_t high, int decimals)
    {
        int64_t scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        // The range must not be empty, since a span of 0 would be a division by zero below. For
        // between(-1, 1, 7) the span is 20000000, so -1 can occur and 1 cannot.
        const uint64_t span = static_cast<uint64_t>((high - low) * scale);
        const int64_t scaled = low * scale + static_cast<int64_t>(m_random() % span);
        // The sign is split off first, because a whole part of zero would lose it: -5000 with four
        // decimals becomes "(-0.5000)".
        const uint64_t magnitude = static_cast<uint64_t>(scaled < 0 ? -scaled : scaled);
        std::string text = scaled < 0 ? "(-" : "";
        text += std::to_string(magnitude / scale);
        if (decimals > 0) {
            std::string fraction = std::to_string(magnitude % scale);
            // Leading zeros lost by to_string are put back: 100042 with five decimals leaves 42,
            // written as "1.00042".
            text += '.' + std::string(decimals - fraction.size(), '0') + fraction;
        }
        return scaled < 0 ? text + ")" : text;
    }

    uint64_t pick(uint64_t count) { return m_random() % count; }

private:
    std::mt19937_64 m_random {20261218};
};

std::string call(Arguments &a)
{
    // Values 21 to 23 have no case of their own, so powers come up three times as often as any one
    // function.
    switch (a.pick(24)) {
    case 0:
        return "sin(" + a.between(-1000, 1000, 4) + ")";
    case 1:
        return "cos(" + a.between(-1000, 1000, 4) + ")";
    case 2:
        return "tg(" + a.between(-1000, 1000, 4) + ")";
    case 3:
        return "ctg(" + a.between(1, 179, 5) + ")";
    case 4:
        return "arcsin(" + a.between(-1, 1, 7) + ")";
    case 5:
        return "arccos(" + a.between(-1, 1, 7) + ")";
    case 6:
        return "arctg(" + a.between(-100, 100, 5) + ")";
    case 7:
        return "arcctg(" + a.between(-100, 100, 5) + ")";
    case 8:
        return "atan(" + a.between(-100, 100, 3) + "," + a.between(-100, 100, 3) + ")";
    case 9:
        return "ch(" + a.between(-20, 20, 5) + ")";
    case 10:
        return "sh(" + a.between(-20, 20, 5) + ")";
    case 11:
        return "th(" + a.between(-10, 10, 5) + ")";
    case 12:
        return "cth(" + a.between(1, 10, 5) + ")";
    case 13:
        return "arcch(" + a.between(1, 1000, 4) + ")";
    case 14:
        return "arcsh(" + a.between(-1000, 1000, 4) + ")";
    // The exclusive upper bound matters here: the largest argument is 0.9999999, short of the pole
    // at 1.
    case 15:
        return "arcth(" + a.between(0, 1, 7) + ")";
    case 16:
        return "arccth(" + a.between(2, 100, 5) + ")";
    case 17:
        return "log(" + a.between(2, 100, 3) + "," + a.between(1, 1000000, 3) + ")";
    case 18:
        return "lg(" + a.between(1, 1000000, 4) + ")";
    case 19:
        return "ln(" + a.between(1, 1000000, 4) + ")";
    case 20:
        return "exp(" + a.between(-50, 50, 5) + ")";
    case 21:
        return "sqrt(" + a.between(0, 10000, 4) + ")";
    // The base is at least 1, so a fractional exponent still has a real result.
    default:
        return a.between(1, 1000, 4) + "^" + a.between(-10, 10, 4);
    }
}

std::vector<std::string> makeLines()
{
    // Division is left out because a call such as sin(0) can yield a zero divisor.
    constexpr std::array<const char *, 3> kOperators = {"+", "-", "*"};
    Arguments arguments;
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) {
        std::string line = call(arguments);
        for (int j = 1; j < kCallsPerLine; ++j)
            line += kOperators[arguments.pick(kOperators.size())] + call(arguments);
        lines.push_back(line);
    }
    return lines;
}

} // namespace

std::span<const std::string> functionHeavySet()
{
    // Built once and kept until the program ends, so the returned span stays valid.
    static const std::vector<std::string> lines = makeLines();
    return lines;
}

} // namespace velmo::bench
