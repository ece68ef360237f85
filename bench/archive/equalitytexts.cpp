// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/archive/equalitytexts.h"

#include <cstdio>
#include <random>

namespace velmo::bench {

// Draws two operands and an operator from one seeded generator, computes the result and prints the
// equality. The texts share the generator's state, so an extra draw changes all that follow.
std::vector<std::string> equalityTexts(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> whole(0, 99999);
    std::uniform_int_distribution<int> hundredths(0, 99);
    std::uniform_int_distribution<int> operation(0, 3);
    const char operators[] = {'+', '-', '*', '/'};

    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    char text[64];
    for (int n = 0; n < count; ++n) {
        const double left = whole(random) / 100.0 + hundredths(random) / 100.0;
        // The range is 1 to 1000, so the division below never meets zero: a draw of 12345 gives
        // 346.
        const int right = whole(random) % 1000 + 1;
        const char sign = operators[operation(random)];
        double result = 0;
        switch (sign) {
        case '+':
            result = left + right;
            break;
        case '-':
            result = left - right;
            break;
        case '*':
            result = left * right;
            break;
        default:
            result = left / right;
        }
        // Fifteen significant digits hide binary rounding noise, and the longest equality stays
        // well within the buffer.
        std::snprintf(text, sizeof text, "%.2f%c%d=%.15g", left, sign, right, result);
        texts.emplace_back(text);
    }
    return texts;
}

} // namespace velmo::bench
