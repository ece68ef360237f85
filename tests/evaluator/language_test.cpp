// SPDX-License-Identifier: GPL-3.0-or-later
// The expression language, row by row: what a text evaluates to, or which error it gives where.

#include "tests/evaluator/outcome.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace velmo {
namespace {

void expectRows(std::span<const Row> rows, AngleUnit unit = AngleUnit::Degrees)
{
    for (const Row &row : rows)
        EXPECT_EQ(evaluate(row.expression, unit), row.expected) << "expression: " << row.expression;
}

TEST(Language, ErrorPositionsPointAfterTheLastConsumedCharacter)
{
    const Row rows[] = {
        {"", "error: syntax at 0"},
        {"2+*3", "error: syntax at 3"},
        {"2^-1", "error: syntax at 2"},
        {"5 - -3", "error: syntax at 4"},
        {"(1+2", "error: syntax at 4"},
        {"1+2)", "error: syntax at 4"},
        {"sin(30", "error: syntax at 6"},
        {"sin 30", "error: syntax at 6"},
        {"2 and -1", "error: syntax at 7"},
        {"2 e", "error: syntax at 3"},
        {"1.2.3", "error: syntax at 5"},
        {"%3", "error: syntax at 2"}, // two arguments
        {"1/0", "error: calculation at 3"},
        {"sqrt(-1)", "error: calculation at 8"},
        {"5 mod 0", "error: calculation at 7"},
        {"7 div 0.4", "error: calculation at 9"},
        {"1e400", "error: calculation at 5"},
        // A fault is raised once the token behind the last operand has been read.
        {"1/0 + 5", "error: calculation at 6"},
        // A character that starts no token is not consumed, but the white space before it is.
        {"2 + #", "error: syntax at 4"},
        {"(  #", "error: syntax at 3"},
        {"   ", "error: syntax at 3"},
        {"1\n", "error: syntax at 1"}, // only space and tab are white space
        {"1\r", "error: syntax at 1"},
        {"{1}", "error: syntax at 0"},
        {"\t2\t*\t3", "6"},
        // Code 1 ends the text wherever it stands.
        {"1+2\x01 garbage", "3"},
    };
    expectRows(rows);
}

TEST(Language, PrecedenceAndAssociativity)
{
    const Row rows[] = {
        {"2+3*4", "14"},
        {"2^3^2", "64"},    // "^" associates to the left
        {"-2^2", "4"},      // "^" binds looser than the sign
        {"1+2 and 0", "1"}, // logical operators bind tighter than arithmetic
        {"2*3 or 0", "2"},
        {"-1 and 0", "0"},
        {"1 < 2 = 1", "1"},
        {"3>2>1", "0"},
        {"2<=2", "1"},
        {"3>=4", "0"},
        {"2 <> 3", "error: syntax at 4"},
        {"1 = 1 = 1", "1"},
        {"2 == 2", "error: syntax at 4"},
        {"10-4-3", "3"},
        {"2/4/2", "0.25"},
    };
    expectRows(rows);
}

TEST(Language, SignsOnlyWhereNoOperatorPrecedesThem)
{
    const Row rows[] = {
        {"2*(-3)", "-6"},
        {"2*-3", "error: syntax at 2"},
        {"5+ -3", "error: syntax at 3"},
        {"5--3", "error: syntax at 2"},
        {"7 mod -2", "1"},
        {"2<-3", "0"},
        {"+5", "5"},
        {"--5", "error: syntax at 1"},
        {"max(-1,-2)", "-1"},
        {"(-3)", "-3"},
        {"2 and (-1)", "1"},
        {"- 5", "-5"},
    };
    expectRows(rows);
}

TEST(Language, IntegerAndLogicalOperators)
{
    const Row rows[] = {
        {"7 div 2", "3"},
        {"-7 div 2", "-3"},
        {"-7 mod 2", "-1"},
        {"7.5 div 2", "4"}, // operands round to even
        {"6.5 div 1", "6"},
        {"7 div 0.4", "error: calculation at 9"},
        {"9223372036854775807 div 1", "error: calculation at 25"}, // rounds to 2^63
        {"9223372036854774784 div 1", "9223372036854770000"},
        {"6 and 3", "1"},
        {"6 xor 3", "0"},
        {"0 or 0", "0"},
        {"0 xor 2", "1"},
        {"2 DIV 3", "0"},
        {"2mod 3", "2"},
        {"2 mod3", "error: syntax at 6"}, // "mod3" is one name
    };
    expectRows(rows);
}

TEST(Language, NumberLiterals)
{
    const Row rows[] = {
        {"0.1+0.2=0.3", "1"}, // tenths accumulate: 0.3 reads as 3 x 0.1
        {"5.", "5"},
        {".5", "0.5"},
        {".", "error: syntax at 1"},
        {"1 e + 5", "100000"},
        {"2E+3", "2000"},
        {"1e", "error: syntax at 2"},
        {"1e-400", "0"},
        {"1e007", "10000000"},
        {"5.e1", "50"},
        {"2 exp(1)", "error: syntax at 3"}, // after a number "e" always starts an exponent
        {"2*e", "5.43656365691809"},
        {"$FF", "255"},
        {"0xff", "255"},
        {"0x1e5", "485"},
        {"0XFF", "error: syntax at 4"},
        {"$FFFFFFFF", "-1"},
        {"$100000000", "0"},
        {"$7fffffff", "2147483647"},
        {"0x", "error: syntax at 2"},
        {"$G", "error: syntax at 1"},
        {"$F F", "error: syntax at 4"}, // no white space is consumed after a hex number
        {"2pi", "error: syntax at 3"},
        {"2(3)", "error: syntax at 2"},
        {"2 3", "error: syntax at 3"},
        {"1e400+", "error: calculation at 5"}, // fails before the token behind it is read
        {"1e308*10", "error: calculation at 8"},
    };
    expectRows(rows);
}

TEST(Language, HugeExponentsGetTheirTrueOutcome)
{
    // The exponent saturates instead of wrapping modulo 2^32 (which would read 1e4294967297 as
    // 10), and a power of ten beyond the extended range is no fault of its own.
    const Row rows[] = {
        {"1e4294967297", "error: calculation at 12"},
        {"1e-4294967297", "0"},
        {"1e-5000", "0"},
        {"0e5000", "0"},
        {"0.0e99999999999", "0"},
        {"1e5000", "error: calculation at 6"},
    };
    expectRows(rows);
    EXPECT_EQ(evaluate("1e308"), withZeros("1", 308));
    EXPECT_EQ(evaluate("1e-323"), withZeros("0.", 323, "988131291682493"));
}

TEST(Language, NamesIgnoreTheCaseOfLatinLetters)
{
    const Row rows[] = {
        {"PI", "3.14159265358979"},
        {"pi", "3.14159265358979"},
        {"E", "2.71828182845905"},
        {"Sin(30)", "0.5"},
        {"SQRT(16)", "4"},
        {"x", "error: syntax at 1"},
        {"and", "error: syntax at 3"},
        {"mod", "error: syntax at 3"},
        {"абв", "error: syntax at 3"}, // Cyrillic letters make names too
        {"sin_1(2)", "error: syntax at 5"},
        {"sin", "error: syntax at 3"},
    };
    expectRows(rows);
}

TEST(Language, AsinAndAcosAreArcsinAndArccos)
{
    const Row rows[] = {
        {"asin(1)", "90"},
        {"ACOS(0.5)", "60"},
        {"asin(2)", "error: calculation at 7"},
    };
    expectRows(rows);
}

TEST(Language, FunctionsInDegrees)
{
    const Row rows[] = {
        {"sin(30)", "0.5"}, // x times the angle factor stays extended
        {"cos(60)", "0.5"},
        {"tg(45)", "1"},
        {"ctg(45)", "1"},
        {"cos(90)", "0.0000000000000000265378704378315"}, // not snapped to 0
        {"sin(1e30)", "0"},                               // angles of 2^63 and beyond give 0
        {"cos(1e30)", "0"},
        {"tg(1e30)", "error: calculation at 8"},
        {"ctg(0)", "error: calculation at 6"},
        {"arcsin(1)", "90"},
        {"arccos(0.5)", "60"},
        {"arccos(-1)", "180"},
        {"arcsin(1.5)", "error: calculation at 11"},
        {"arctg(1)", "45"},
        {"arcctg(0)", "90"},
        {"arcctg(-1)", "135"},
        {"atan(1,1)", "45"}, // y first
        {"atan(1,-1)", "135"},
        {"atan(0,0)", "0"},
    };
    expectRows(rows);
}

TEST(Language, FunctionsInRadians)
{
    const Row rows[] = {
        {"sin(pi/6)", "0.5"},
        {"cos(pi/2)", "0.0000000000000000612323399573677"},
        {"arcsin(1)", "1.5707963267949"},
        {"atan(1,1)*4", "3.14159265358979"},
        {"ch(0)", "1"}, // the hyperbolic functions ignore the angle unit
    };
    expectRows(rows, AngleUnit::Radians);
}

TEST(Language, FunctionsAndTheirDomains)
{
    const Row rows[] = {
        {"min(3,1,2)", "1"},
        {"max(3)", "3"},
        {"max(1,5,2)", "5"},
        {"min()", "error: syntax at 5"},
        {"sin(1,2)", "error: syntax at 6"},
        {"atan(1)", "error: syntax at 7"},
        {"log(2)", "error: syntax at 6"},
        {"round(1,2,3)", "error: syntax at 10"},
        {"log(2,8)", "3"}, // base first
        {"lg(1000)", "3"},
        {"ln(e)", "1"},
        {"ln(0)", "error: calculation at 5"},
        {"lg(-1)", "error: calculation at 6"},
        {"log(1,5)", "error: calculation at 8"},
        {"exp(0)", "1"},
        {"exp(1000)", "error: calculation at 9"},
        {"sqr(-3)", "9"},
        {"sqrt(16)", "4"},
        {"abs(-2.5)", "2.5"},
        {"sign(-3)", "-1"},
        {"sign(0)", "0"},
        {"round(2.5)", "2"},
        {"round(3.5)", "4"},
        {"round(-2.5)", "-2"},
        {"round(1234,100)", "1200"},
        {"round(1e19)", "error: calculation at 11"},
        {"round(1,0)", "error: calculation at 10"},
        {"trunc(-2.7)", "-2"},
        {"trunc(7,2)", "6"},
        {"frac(-2.7)", "-0.7"},
        {"frac(7,2)", "1"},
        {"frac(1e19)", "0"}, // works at every magnitude
        {"ch(0)", "1"},
        {"sh(0)", "0"},
        {"th(0)", "0"},
        {"th(-400)", "-1"},
        {"th(400)", "error: calculation at 7"}, // e^2x leaves binary64
        {"ch(-800)", "error: calculation at 8"},
        {"ch(-709.9)", "error: calculation at 10"}, // 1/E leaves binary64
        {"cth(0)", "error: calculation at 6"},
        {"arcch(1)", "0"},
        {"arcch(0.5)", "error: calculation at 10"},
        {"arcsh(0)", "0"},
        {"arcth(0)", "0"},
        {"arcth(1)", "error: calculation at 8"},
        {"arccth(2)", "0.549306144334055"},
        {"arccth(1)", "error: calculation at 9"},
    };
    expectRows(rows);
}

// 1/E is rounded to binary64 before the sum or difference, and "trunc" scales back a 64-bit
// integer, which has no negative zero: the sign of a zero result is the sign of d, as "atan" shows.
TEST(Language, StoredReciprocalAndIntegerTruncation)
{
    const Row rows[] = {
        {"sh(0.001)", "0.00100000016666674"}, // 1/E kept extended would give ...672
        {"sh(0.00001)", "0.0000100000000000655"},
        {"ch(0.01)", "1.00005000041667"},
        {"ch(-709.9)", "error: calculation at 10"}, // the range checks stay
        {"atan(0, trunc(-0.5))", "0"},
        {"atan(0, trunc(0, -5))", "180"},
        {"atan(0, trunc(-0.5, 1))", "0"},
        {"atan(0, trunc(3, -5))", "180"},
        {"atan(0, trunc(-3, -5))", "180"},
        {"atan(0, round(-0.4))", "0"},
        {"trunc(-2.7)", "-2"},
        {"trunc(7, -2)", "6"},
        {"trunc(1e19)", "error: calculation at 11"},
    };
    expectRows(rows);
}

TEST(Language, Powers)
{
    const Row rows[] = {
        {"0^0", "1"},
        {"0^0.5", "0"},
        {"0^(-1)", "error: calculation at 6"},
        {"0^(-0.5)", "error: calculation at 8"},
        {"(-2)^3", "-8"},
        {"(-2)^(-2)", "0.25"},
        {"(-8)^(1/3)", "error: calculation at 10"},
        {"10^400", "error: calculation at 6"},
        {"2^0.5", "1.4142135623731"},
        {"2^(-1080)", "0"}, // underflow is no fault
        {"0.5^2147483647", "0"},
        // A negative base keeps its sign at both ends of the 32-bit exact path, and fails beyond.
        {"(-1)^2147483647", "-1"},
        {"(-1)^(-2147483648)", "1"},
        {"(-1)^2147483648", "error: calculation at 15"},
        {"1^2147483648", "1"}, // beyond 32 bits: through e^(b ln a)
        {"2^4294967296", "error: calculation at 12"},
        {"2^1e19", "error: calculation at 6"}, // the exponent must fit 64 bits
    };
    expectRows(rows);
    EXPECT_EQ(evaluate("2^(-1074)"), withZeros("0.", 323, "494065645841247"));
}

TEST(Language, UnmappableCharactersCountAsOnePosition)
{
    const Row rows[] = {
        {"中+1", "error: syntax at 0"},
        {"1+中", "error: syntax at 2"},
        {"sin(😀)", "error: syntax at 4"},
        {"Ё", "error: syntax at 0"},      // in Windows-1251, but no letter of a name
        {"1+\xFF", "error: syntax at 2"}, // invalid UTF-8
    };
    expectRows(rows);
}

} // namespace
} // namespace velmo
