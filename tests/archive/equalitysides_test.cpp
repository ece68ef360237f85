// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/equalitysides.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Runs splitEquality over a table of texts and checks that it cuts at the first equals sign and
// gives no value when there is none; an empty side still counts, so "=" gives two empty strings.
struct SidesCase
{
    const char *entry;
    bool hasSides;
    const char *left;
    const char *right;
};

constexpr SidesCase kSides[] = {
    {"2+2=4", true, "2+2", "4"},
    {"sqrt(16)=4", true, "sqrt(16)", "4"},
    // Only the first "=" separates: the comparison in the expression stays on the right.
    {"2=2=1", true, "2", "2=1"},
    {"=5", true, "", "5"},
    {"5=", true, "5", ""},
    {"=", true, "", ""},
    {"2+2", false, "", ""},
    {"", false, "", ""},
    {"корень=2", true, "корень", "2"},
};

TEST(SplitEqualityTest, CutsAtTheFirstEqualsSign)
{
    for (const SidesCase &row : kSides) {
        SCOPED_TRACE(row.entry);
        const std::optional<EqualitySides> sides = splitEquality(row.entry);
        ASSERT_EQ(sides.has_value(), row.hasSides);
        // Rows without a sign end here, so their left and right are never compared.
        if (!sides)
            continue;
        EXPECT_EQ(sides->left, row.left);
        EXPECT_EQ(sides->right, row.right);
    }
}

} // namespace
} // namespace velmo
