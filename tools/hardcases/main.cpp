// SPDX-License-Identifier: GPL-3.0-or-later
// velmo-hardcases [COUNT]: prints the table of hard-to-round cases that the evaluator's tests
// check. For every function and the power it tries random arguments (decimal numbers of a few
// digits, the same ones on every run) and keeps COUNT (12 by default) of those where a value the
// chain rounds to binary64 lies within two units of the extended format's last place of a
// binary64 midpoint, so that an error of the C library's size can carry it across. The results
// come from referencechain.cpp: every extended step correctly rounded with MPFR. Only the
// number literals of the whole expressions at the end are read with the calculator's own reading.

#include "evaluator/numbertext.h"
#include "tools/hardcases/referencechain.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using velmo::hardcases::ChainResult;
using velmo::hardcases::kDegree;
using velmo::hardcases::referenceChain;

constexpr long double kNearMidpoint = 2; // units of the last place of a 64-bit mantissa
constexpr int kMaxTries = 200000;

/// How far v lies from the nearest binary64 midpoint, in units of its own last place.
long double distanceToMidpoint(long double v)
{
    if (v == 0 || !std::isfinite(v) || std::fabs(v) > DBL_MAX)
        return INFINITY;
    const double nearest = static_cast<double>(v);
    if (nearest == v)
        return INFINITY; // half a binary64 unit from either midpoint
    const double other = std::nextafter(nearest, v > nearest ? INFINITY : -INFINITY);
    if (!std::isfinite(other))
        return INFINITY;
    const long double midpoint = (static_cast<long double>(nearest) + other) / 2;
    return std::fabs(v - midpoint) / std::ldexp(1.0L, std::ilogb(v) - 63);
}

bool isHard(const ChainResult &result)
{
    for (const long double v : result.roundings) {
        if (distanceToMidpoint(v) <= kNearMidpoint)
            return true;
    }
    return false;
}

class Decimals
{
public:
    /// A decimal number of 3 to `digits` significant digits with a magnitude from 10^(low-1) to
    /// 10^high, read as the nearest binary64; negative too when `signed_`.
    double number(int low, int high, int digits, bool signed_)
    {
        const int count = 3 + static_cast<int>(m_random() % static_cast<unsigned>(digits - 2));
        const int magnitude =
            low + static_cast<int>(m_random() % static_cast<unsigned>(high - low + 1));
        std::string text = signed_ && (m_random() & 1) ? "-" : "";
        text += static_cast<char>('1' + m_random() % 9);
        for (int i = 1; i < count; ++i)
            text += static_cast<char>('0' + m_random() % 10);
        text += "e" + std::to_string(magnitude - count);
        return std::strtod(text.c_str(), nullptr);
    }

private:
    std::mt19937_64 m_random {33};
};

struct Search
{
    const char *name;
    char mode; // 'd' degrees, 'r' radians, '-' no angle
    std::function<void(Decimals &, double &x, double &y)> arguments;
};

void printCase(const Search &search, double x, double y, const ChainResult &result)
{
    std::printf("%s %c %a %a ", search.name, search.mode, x, y);
    if (result.value)
        std::printf("%a\n", *result.value);
    else
        std::printf("error\n");
}

struct Found
{
    double x;
    double y;
    ChainResult result;
};

void searchCases(const Search &search, int count)
{
    // Half the cases, where the search finds them, are ones where the C library's own answer to a
    // step differs: those are the likeliest to catch a chain that trusts it.
    const std::size_t wanted = static_cast<std::size_t>(count) / 2;
    const double factor = search.mode == 'd' ? kDegree : 1.0;
    Decimals decimals;
    std::vector<Found> libraryDiffers;
    std::vector<Found> others;
    for (int tries = 0; tries < kMaxTries
         && (libraryDiffers.size() < wanted || others.size() < static_cast<std::size_t>(count));
         ++tries) {
        double x = 0.0;
        double y = 0.0;
        search.arguments(decimals, x, y);
        ChainResult result = referenceChain(search.name, x, y, factor);
        if (isHard(result))
            (result.libraryDiffers ? libraryDiffers : others).push_back({x, y, std::move(result)});
    }
    libraryDiffers.resize(std::min(libraryDiffers.size(), wanted));
    others.resize(std::min(others.size(), count - libraryDiffers.size()));
    for (const std::vector<Found> *found : {&libraryDiffers, &others}) {
        for (const Found &one : *found)
            printCase(search, one.x, one.y, one.result);
    }
    if (libraryDiffers.size() + others.size() < static_cast<std::size_t>(count))
        std::fprintf(stderr, "velmo-hardcases: only %zu cases for %s\n",
                     libraryDiffers.size() + others.size(), search.name);
}

double chain(const char *name, double x, double y = 0.0, double factor = kDegree)
{
    return referenceChain(name, x, y, factor).value.value();
}

/// A number literal as the calculator reads it, which is not always the nearest binary64.
double literal(const char *text)
{
    return velmo::decimalTextToReal(text).value;
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 12;
    using D = Decimals;
    const auto one = [](int low, int high, int digits, bool signed_) {
        return [=](D &d, double &x, double &) {
            x = d.number(low, high, digits, signed_);
        };
    };
    const Search searches[] = {
        {"sin", 'd', one(-2, 9, 12, true)},
        {"sin", 'r', one(-2, 4, 12, true)},
        {"cos", 'd', one(-2, 9, 12, true)},
        {"cos", 'r', one(-2, 4, 12, true)},
        {"tg", 'd', one(-2, 9, 12, true)},
        {"tg", 'r', one(-2, 4, 12, true)},
        {"ctg", 'd', one(-2, 9, 12, true)},
        {"ctg", 'r', one(-2, 4, 12, true)},
        {"arcsin", 'd', one(-3, 0, 10, true)},
        {"arcsin", 'r', one(-3, 0, 10, true)},
        {"arccos", 'd', one(-3, 0, 10, true)},
        {"arccos", 'r', one(-3, 0, 10, true)},
        {"arctg", 'd', one(-3, 6, 10, true)},
        {"arcctg", 'd', one(-3, 6, 10, true)},
        {"atan", 'd',
         [](D &d, double &y, double &x) {
             y = d.number(-2, 5, 8, true);
             x = d.number(-2, 5, 8, true);
         }},
        {"ch", '-', one(-2, 2, 10, true)},
        {"sh", '-', one(-2, 2, 10, true)},
        {"th", '-', one(-2, 2, 10, true)},
        {"cth", '-', one(-2, 2, 10, true)},
        {"arcch", '-', one(1, 8, 10, false)},
        {"arcsh", '-', one(-3, 8, 10, true)},
        {"arcth", '-', one(-3, 0, 10, true)},
        {"arccth", '-', one(1, 4, 10, true)},
        {"log", '-',
         [](D &d, double &b, double &x) {
             b = d.number(-2, 3, 6, false);
             x = d.number(-5, 12, 10, false);
         }},
        {"lg", '-', one(-8, 12, 10, false)},
        {"ln", '-', one(-8, 12, 10, false)},
        {"exp", '-', one(-3, 2, 10, true)},
        {"^", '-',
         [](D &d, double &a, double &b) {
             a = d.number(-3, 8, 10, false);
             b = d.number(-2, 2, 8, true);
         }},
    };
    std::printf("# Hard-to-round cases written by velmo-hardcases: function, angle unit (d, r or\n"
                "# -), x, y (the second argument of atan and log, the exponent of ^) and the\n"
                "# result of the chain with every extended step correctly rounded, or error.\n");
    for (const Search &search : searches)
        searchCases(search, count);

    // Whole expressions in degrees whose last bit the C library's errors used to change.
    const double exponent = chain("arcsh", 1.0);
    const struct
    {
        const char *text;
        double value;
    } expressions[] = {
        {"sin(999999999999999.9^arcsh(1))",
         chain("sin", chain("^", literal("999999999999999.9"), exponent))},
        {"tg(-225679023.367)", chain("tg", -literal("225679023.367"))},
        {"lg(343705.5483507)", chain("lg", literal("343705.5483507"))},
        {"arcsin(0.3781594)", chain("arcsin", literal("0.3781594"))},
        {"42.3533151^(0-4.8569624)", chain("^", literal("42.3533151"), 0 - literal("4.8569624"))},
    };
    std::printf("# Whole expressions in degrees: = expression result\n");
    for (const auto &expression : expressions)
        std::printf("= %s %a\n", expression.text, expression.value);
    return 0;
}
