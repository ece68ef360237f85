// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/keptrecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::keptrecords {
namespace {

using namespace std::string_literals;

// Checks the archive format from both sides: a header line, then one equality per line with line
// breaks and backslashes escaped. The table feeds hand-made bytes to read() and compares the
// equalities kept and the flags for a bad header, bad lines and a torn tail. The writing tests
// build a file with appendEncoded() and read it back, and pin the exact bytes encode() gives.
const std::string kHead(kHeader);

struct ReadCase
{
    const char *name;
    std::string bytes;
    std::vector<std::string> equalities;
    bool badHeader;
    std::size_t badLines;
    bool tornTail;
};

// GoogleTest finds this through the argument's namespace and shows the row's name instead of the
// struct's raw bytes.
void PrintTo(const ReadCase &value, std::ostream *out)
{
    *out << value.name;
}

class RecordReading : public testing::TestWithParam<ReadCase>
{ };

TEST_P(RecordReading, TakesEveryWholeRecordAndTellsWhatItSkipped)
{
    const ReadCase &row = GetParam();
    const Reading reading = read(row.bytes);
    EXPECT_EQ(reading.equalities, row.equalities);
    EXPECT_EQ(reading.badHeader, row.badHeader);
    EXPECT_EQ(reading.badLines, row.badLines);
    EXPECT_EQ(reading.tornTail, row.tornTail);
    // A torn tail alone is not damage: a file cut off inside its last record still has damaged()
    // false.
    EXPECT_EQ(reading.damaged(), row.badHeader || row.badLines > 0);
    // With a torn tail the whole part must stop just after a line feed, or be 0 when there is
    // none, as for "velmo arc". Otherwise it is the full size, bad lines included.
    if (row.tornTail)
        EXPECT_TRUE(reading.wholeLength == 0 || row.bytes[reading.wholeLength - 1] == '\n');
    else
        EXPECT_EQ(reading.wholeLength, row.bytes.size());
}

// A bad line costs only itself: the unknown escape between 1=1 and 3=3 counts once and both
// neighbours survive. A bad header yields no equalities and no bad lines, whatever follows.
// Literals holding a NUL need the s suffix, or they would end there; "\x7f" stands apart because
// the hex escape would swallow the E after it.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordReading,
    testing::Values(
        ReadCase {"empty file", "", {}, false, 0, false},
        ReadCase {"header only", kHead, {}, false, 0, false},
        ReadCase {"header cut short", "velmo arc", {}, false, 0, true},
        ReadCase {"two records", kHead + "2+3=5\n7*6=42\n", {"2+3=5", "7*6=42"}, false, 0, false},
        ReadCase {"torn last record", kHead + "2+3=5\n7*6=4", {"2+3=5"}, false, 0, true},
        ReadCase {"torn inside an escape", kHead + "1=1\na\\", {"1=1"}, false, 0, true},
        ReadCase {"escaped line breaks and backslashes",
                  kHead + "a\\nb\\\\c\\r=1\n",
                  {"a\nb\\c\r=1"},
                  false,
                  0,
                  false},
        ReadCase {"Cyrillic and tabs", kHead + "пи\t*2=6,28\n", {"пи\t*2=6,28"}, false, 0, false},
        ReadCase {"unknown escape", kHead + "1=1\na\\t=2\n3=3\n", {"1=1", "3=3"}, false, 1, false},
        ReadCase {"backslash at the line end", kHead + "a\\\n", {}, false, 1, false},
        ReadCase {"raw carriage return", kHead + "1=1\r\n", {}, false, 1, false},
        ReadCase {"empty line", kHead + "1=1\n\n2=2\n", {"1=1", "2=2"}, false, 1, false},
        ReadCase {
            "invalid UTF-8", kHead + "1=1\n\xff\xfe=2\n\xe2\x82=3\n", {"1=1"}, false, 2, false},
        ReadCase {"NUL inside a record", kHead + "1\0=1\n"s, {"1\0=1"s}, false, 0, false},
        ReadCase {"garbage",
                  "\x7f"
                  "ELF\x02\x01\n\x00\x00\n"s,
                  {},
                  true,
                  0,
                  false},
        ReadCase {"garbage without a line end", "PK\x03\x04", {}, true, 0, true},
        ReadCase {"another version", "velmo archive 2\n1=1\n", {}, true, 0, false},
        ReadCase {"header with CR LF", "velmo archive 1\r\n1=1\r\n", {}, true, 0, false}));

TEST(RecordWriting, EveryEqualityComesBackWhole)
{
    // Line breaks of every kind, escapes that look like escapes, and a 5 MB equality.
    std::string longEquality(5 * 1024 * 1024, '7');
    longEquality += "=7";
    // The literal "\\n=3" is a backslash and the letter n, which must not come back as a line
    // feed.
    const std::vector<std::string> equalities = {
        "2+3=5",     "a\nb=1",     "a\r\nb=2",     "\\n=3", "\\\\\n\\=4",
        "пи*2=6,28", longEquality, "trailing\\=5", "\n=\n",
    };
    std::string file(kHeader);
    for (const std::string &equality : equalities)
        appendEncoded(file, equality);

    const Reading reading = read(file);
    EXPECT_FALSE(reading.damaged());
    EXPECT_FALSE(reading.tornTail);
    EXPECT_EQ(reading.equalities, equalities);
}

TEST(RecordWriting, ARecordIsOneLine)
{
    // Each line feed, backslash and carriage return becomes two characters, so the only raw line
    // feed is the one ending the record.
    EXPECT_EQ(encode("a\nb\\c\rd"), "a\\nb\\\\c\\rd\n");
    EXPECT_EQ(encode("2+3=5"), "2+3=5\n");
}

} // namespace
} // namespace velmo::keptrecords
