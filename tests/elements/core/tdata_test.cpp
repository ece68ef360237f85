// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/tarray.h"
#include "elements/core/tdata.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace velmo {
namespace {

// Pins down how a TData value converts between kinds, how values chain, and how it holds an array
// object. The conversion table reads each value as text, real and integer, with limits and special
// reals apart. The chain tests show that a copy can get a new tail while its origin keeps the old
// one. This array type has no elements and serves only as an object to be held.
class NoElements final : public TArray
{
public:
    std::optional<TData> item(const TData &) const override { return std::nullopt; }
};

struct ConversionRow
{
    const char *name;
    TData value;
    const char *text;
    double real;
    int32_t integer;
};

TEST(TDataTest, ConvertsEveryKindToTextRealAndInteger)
{
    // Text is read in two ways: as a real, characters that do not belong to a number are skipped,
    // so "12abc3" gives 123; as an integer, reading stops at the first of them and gives 12. The
    // smallest integer is written as a subtraction because 2147483648 does not fit a 32-bit int,
    // so negating that literal would yield a wider type.
    const ConversionRow rows[] = {
        {"integer", TData(42), "42", 42.0, 42},
        {"smallest integer", TData(-2147483647 - 1), "-2147483648", -2147483648.0, -2147483647 - 1},
        {"string with junk", TData("12abc3"), "12abc3", 123.0, 12},
        {"string with comma", TData("1,5"), "1,5", 15.0, 1},
        {"empty string", TData(""), "", 0.0, 0},
        {"signed string", TData("-17x"), "-17x", -17.0, -17},
        {"real with fraction", TData(123.456), "123.456", 123.456, 123},
        {"real one third", TData(1.0 / 3.0), "0.333333333333333", 1.0 / 3.0, 0},
        {"real tie rounds to even down", TData(2.5), "2.5", 2.5, 2},
        {"real tie rounds to even up", TData(3.5), "3.5", 3.5, 4},
        {"negative real tie", TData(-2.5), "-2.5", -2.5, -2},
        {"negative zero", TData(-0.0), "0", -0.0, 0},
        // Only the low 32 bits of the rounded value remain.
        {"real 2^31", TData(2147483648.0), "2147483648", 2147483648.0, -2147483647 - 1},
        {"real 2^32 + 2", TData(4294967298.0), "4294967298", 4294967298.0, 2},
        {"real -(2^32) - 1", TData(-4294967297.0), "-4294967297", -4294967297.0, -1},
        {"real 1e20", TData(1e20), "100000000000000000000", 1e20, 1661992960},
        {"empty", TData(), "", 0.0, 0},
        {"array", TData::fromArray(std::make_shared<NoElements>()), "", 0.0, 0},
        {"empty kind with parts", TData::fromParts(DataKind::Empty, 5, 2.0, "x"), "", 0.0, 0},
    };
    for (const ConversionRow &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value.toText(), row.text);
        // Reals are compared exactly, without tolerance. Since -0.0 equals 0.0 in this comparison,
        // the sign of zero is not checked here.
        EXPECT_EQ(row.value.toReal(), row.real);
        EXPECT_EQ(row.value.toInteger(), row.integer);
    }
}

// Overflow is no error and does not stop at the largest finite double; the sign of the text is
// kept.
TEST(TDataTest, StringBeyondRealRangeReadsAsSignedInfinity)
{
    EXPECT_EQ(TData("1e999").toReal(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TData("-1e999").toReal(), -std::numeric_limits<double>::infinity());
}

// These values have no low 32 bits to keep, unlike 1e20 in the table above, so zero is the defined
// answer.
TEST(TDataTest, RealWithoutWholeNumberGivesIntegerZero)
{
    EXPECT_EQ(TData(std::numeric_limits<double>::quiet_NaN()).toInteger(), 0);
    EXPECT_EQ(TData(std::numeric_limits<double>::infinity()).toInteger(), 0);
}

TEST(TDataTest, ChainKeepsOrderAndHeadDropsIt)
{
    const TData chained = TData::chain({TData(1), TData("two"), TData(3.0)});
    // The next two checks stop the test on a null link, because the lines after them dereference
    // it.
    ASSERT_NE(chained.next(), nullptr);
    ASSERT_NE(chained.next()->next(), nullptr);
    EXPECT_EQ(*chained.next(), TData::chain({TData("two"), TData(3.0)}));
    EXPECT_EQ(chained.next()->next()->next(), nullptr);
    EXPECT_EQ(chained.head(), TData(1));
    // Equality covers the whole chain: the value equals 1 only once head() has dropped the rest.
    EXPECT_NE(chained, TData(1));
}

TEST(TDataTest, CopiesShareTheChainButSetNextChangesOnlyTheCopy)
{
    TData first = TData::chain({TData(1), TData(2)});
    TData copy = first;
    // Writing 9 into the shared tail in place would change first as well; its tail must still read
    // 2.
    copy.setNext(TData(9));
    EXPECT_EQ(first.next()->integerPart(), 2);
    EXPECT_EQ(copy.next()->integerPart(), 9);
}

TEST(TDataTest, ArrayValueHoldsItsObject)
{
    auto array = std::make_shared<NoElements>();
    const TData value = TData::fromArray(array);
    EXPECT_EQ(value.kind(), DataKind::Array);
    // The same pointer comes back, so the value shares the object and does not copy it. Asking for
    // a matrix gives null, and wrapping a null array gives an empty value.
    EXPECT_EQ(value.array(), array.get());
    EXPECT_EQ(value.matrix(), nullptr);
    EXPECT_TRUE(TData::fromArray(nullptr).isEmpty());
}

} // namespace
} // namespace velmo
