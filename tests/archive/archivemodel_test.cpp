// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archivemodel.h"

#include <QCollator>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace velmo {
namespace {

std::vector<std::string> rowsOf(const ArchiveModel &model)
{
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.push_back(model.text(row).toStdString());
    return rows;
}

// A text too long for a collation key, ending in `tail`: only its end tells it from another.
std::string longText(const char *tail)
{
    return std::string(static_cast<std::size_t>(ArchiveEntries::kLongestKeyed) + 100, '7') + tail;
}

struct OrderCase
{
    const char *name;
    std::vector<std::string> arrivals;
    std::vector<std::string> expected;
};

const OrderCase kOrder[] = {
    // Text order, not arrival and not numeric; the repeated equality is kept twice.
    {"text order with a duplicate", {"2+2=4", "10-1=9", "2+2=4"}, {"10-1=9", "2+2=4", "2+2=4"}},
    {"case does not count", {"b=1", "C=2", "a=3"}, {"a=3", "b=1", "C=2"}},
    // Texts that differ only in case keep their order of arrival.
    {"equal but for case", {"B=1", "b=2", "a=3", "A=4"}, {"a=3", "A=4", "B=1", "b=2"}},
    {"long texts equal but for case",
     {longText("=B"), longText("=b"), longText("=a"), longText("=A")},
     {longText("=a"), longText("=A"), longText("=B"), longText("=b")}},
    {"cyrillic", {"в=1", "А=2", "б=3"}, {"А=2", "б=3", "в=1"}},
    {"empty texts first", {"1=1", "", "=0"}, {"", "=0", "1=1"}},
};

TEST(ArchiveModelTest, KeepsEntriesInCaseInsensitiveTextOrder)
{
    for (const OrderCase &row : kOrder) {
        SCOPED_TRACE(row.name);
        ArchiveModel model;
        for (const std::string &text : row.arrivals)
            model.add(QString::fromStdString(text));
        EXPECT_EQ(rowsOf(model), row.expected);
    }
}

TEST(ArchiveModelTest, AddReturnsTheRowWhereTheEntryLanded)
{
    ArchiveModel model;
    EXPECT_EQ(model.add(QStringLiteral("5=5")), 0);
    EXPECT_EQ(model.add(QStringLiteral("7=7")), 1);
    EXPECT_EQ(model.add(QStringLiteral("1=1")), 0);
    EXPECT_EQ(model.add(QStringLiteral("6=6")), 2);
    EXPECT_EQ(model.add(QStringLiteral("5=5")), 2);
}

TEST(ArchiveModelTest, ClearRemovesEveryEntry)
{
    ArchiveModel model;
    model.add(QStringLiteral("1=1"));
    model.add(QStringLiteral("2=2"));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    model.add(QStringLiteral("3=3"));
    EXPECT_EQ(rowsOf(model), std::vector<std::string> {"3=3"});
}

struct InsertionCase
{
    const char *name;
    int entries;
    // Each text is a random head, then, when this is not 0, a filler of about this many letters,
    // then a random tail.
    qsizetype filler;
};

const InsertionCase kInsertions[] = {
    // Thousands of entries spread over many chunks, inserted at the front, the back and between.
    {"short texts", 5000, 0},
    // Texts on both sides of the longest one that gets a key, with equal stretches long enough
    // that only their ends decide: keyed and unkeyed entries meet in every comparison.
    {"texts around the longest with a key", 600, ArchiveEntries::kLongestKeyed},
};

// Every text must read back in the order a stable sort with the same collation gives.
TEST(ArchiveModelTest, ManyInsertionsMatchAStableSort)
{
    const std::string alphabet = "0123456789+-*/=.aAbB";
    for (const InsertionCase &row : kInsertions) {
        SCOPED_TRACE(row.name);
        std::mt19937 random(20240601);
        std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
        std::uniform_int_distribution<int> length(0, 4);
        std::uniform_int_distribution<qsizetype> fillerLength(row.filler - 3, row.filler + 1);
        const auto piece = [&] {
            std::string text;
            for (int k = length(random); k > 0; --k)
                text += alphabet[letter(random)];
            return text;
        };

        ArchiveModel model;
        std::vector<QString> arrivals;
        for (int n = 0; n < row.entries; ++n) {
            std::string text = piece();
            if (row.filler > 0)
                text += std::string(static_cast<std::size_t>(fillerLength(random)), 'x');
            text += piece();
            arrivals.push_back(QString::fromStdString(text));
            model.add(arrivals.back());
        }

        const QCollator &collator = model.collator();
        EXPECT_EQ(collator.caseSensitivity(), Qt::CaseInsensitive);
        std::vector<QString> expected = arrivals;
        std::stable_sort(
            expected.begin(), expected.end(),
            [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        ASSERT_EQ(model.rowCount(), static_cast<int>(expected.size()));
        for (int n = 0; n < model.rowCount(); ++n)
            ASSERT_EQ(model.text(n), expected[static_cast<std::size_t>(n)]) << "row " << n;
    }
}

} // namespace
} // namespace velmo
