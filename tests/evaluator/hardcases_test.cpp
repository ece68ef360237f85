// SPDX-License-Identifier: GPL-3.0-or-later
// Every function and the power on the table of hard-to-round cases (hardcases.txt, written by
// tools/hardcases): arguments whose correctly rounded chain lies next to a binary64 midpoint, where
// the C library's errors would change the last bit. The bits must be the table's, not only the
// fifteen digits shown.

#include "evaluator/arithmetic.h"
#include "evaluator/failure.h"
#include "evaluator/functions.h"
#include "tests/evaluator/outcome.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velmo {
namespace {

// The binary64 nearest pi/180, passed on as the angle factor of rows given in degrees.
constexpr double kDegree = 0.017453292519943295;

// One row for a single function or the power. The whole line is kept so that a failing row can be
// found in the table again.
struct FunctionCase
{
    std::string line;
    std::string name;
    double factor = 1.0;
    double x = 0.0;
    double y = 0.0;
    std::optional<double> expected; // none: a calculation error
};

struct ExpressionCase
{
    // Read with >>, so an expression in the table must contain no white space.
    std::string text;
    double expected = 0.0;
};

struct Table
{
    std::vector<FunctionCase> functions;
    std::vector<ExpressionCase> expressions;
};

// strtod reads hexadecimal floating point exactly: "0x1.8p+1" is 3 with no decimal rounding. Text
// that is no number gives 0 without any error.
double hexNumber(const std::string &text)
{
    return std::strtod(text.c_str(), nullptr);
}

// A file that cannot be opened yields an empty table, not an error; the size assertions in the
// tests turn that into a failure.
Table readTable()
{
    Table table;
    std::ifstream file(VELMO_HARD_CASES);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        // Declared inside the loop so that a field missing from a short line stays empty instead
        // of keeping the previous line's text.
        std::string first, second, third, fourth, fifth;
        fields >> first;
        if (first.empty() || first[0] == '#')
            continue;
        if (first == "=") {
            fields >> second >> third;
            table.expressions.push_back({second, hexNumber(third)});
            continue;
        }
        fields >> second >> third >> fourth >> fifth;
        FunctionCase row {
            line,        first, second == "d" ? kDegree : 1.0, hexNumber(third), hexNumber(fourth),
            std::nullopt};
        if (fifth != "error")
            row.expected = hexNumber(fifth);
        table.functions.push_back(row);
    }
    return table;
}

// The file is read on the first call only, and both tests share the result.
const Table &table()
{
    static const Table read = readTable();
    return read;
}

// A Failure becomes an empty optional, the same form as a row that expects "error". A function
// name missing from the map makes at() throw std::out_of_range instead, so a typing error in the
// table does not pass as a calculation error.
std::optional<double> applied(const FunctionCase &row)
{
    static const std::map<std::string, Name> names = {
        {"cos", Name::Cos},     {"sin", Name::Sin},       {"tg", Name::Tg},
        {"ctg", Name::Ctg},     {"arccos", Name::Arccos}, {"arcsin", Name::Arcsin},
        {"arctg", Name::Arctg}, {"arcctg", Name::Arcctg}, {"atan", Name::Atan},
        {"ch", Name::Ch},       {"sh", Name::Sh},         {"th", Name::Th},
        {"cth", Name::Cth},     {"arcch", Name::Arcch},   {"arcsh", Name::Arcsh},
        {"arcth", Name::Arcth}, {"arccth", Name::Arccth}, {"log", Name::Log},
        {"lg", Name::Lg},       {"ln", Name::Ln},         {"exp", Name::Exp},
    };
    try {
        if (row.name == "^")
            return power(row.x, row.y);
        return applyFunction(names.at(row.name), row.x, row.y, row.factor);
    } catch (const Failure &) {
        return std::nullopt;
    }
}

// Comparing this text compares bits: 0.0 and -0.0 differ here although == calls them equal. For
// 1.0 the part in parentheses is 3ff0000000000000.
std::string bitsOf(std::optional<double> value)
{
    if (!value)
        return "error";
    std::ostringstream text;
    text << std::hexfloat << *value << " (" << std::hex << std::bit_cast<uint64_t>(*value) << ")";
    return text.str();
}

TEST(HardToRound, EveryFunctionGivesTheCorrectlyRoundedChainsBits)
{
    // Without a minimum size the loop would pass over an empty table without checking anything.
    ASSERT_GE(table().functions.size(), 300u) << "table not found or cut: " << VELMO_HARD_CASES;
    for (const FunctionCase &row : table().functions)
        EXPECT_EQ(bitsOf(applied(row)), bitsOf(row.expected)) << row.line;
}

TEST(HardToRound, WholeExpressionsGiveTheCorrectlyRoundedChainsBits)
{
    ASSERT_EQ(table().expressions.size(), 5u);
    for (const ExpressionCase &row : table().expressions) {
        // A fresh engine for each row, so no setting or result carries over.
        Engine engine;
        engine.setAngleUnit(AngleUnit::Degrees);
        engine.setExpression(row.text);
        ASSERT_TRUE(engine.calculate()) << row.text;
        EXPECT_EQ(bitsOf(engine.result()), bitsOf(row.expected)) << row.text;
    }
    EXPECT_EQ(evaluate("sin(999999999999999.9^arcsh(1))"), "-0.998696240851802");
}

} // namespace
} // namespace velmo
