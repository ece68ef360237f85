// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/link.h"
#include "elements/core/thiconcat.h"
#include "elements/core/thidelete.h"
#include "elements/core/thiformat.h"
#include "elements/core/thihub.h"
#include "elements/core/thilength.h"
#include "elements/core/thivaluestore.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmo {
namespace {

// Checks the text elements: template filling, joining, counting and deleting characters. The rules
// are tested as plain static functions on tables of text. The wired tests then cover when operands
// are pulled and what happens when one is empty or not linked. The last test joins counting and
// deleting into a step that removes the final character, which depends on the count being taken
// first.
class TextElementsTest : public ::testing::Test
{
protected:
    OpenGate m_gate;
};

TEST(THIFormatTest, ReplacesPlaceholdersLiterally)
{
    struct Row
    {
        const char *mask;
        std::vector<std::string> texts;
        const char *expected;
    };
    // A placeholder is a percent sign and one digit from 1 up, so "%12" is placeholder 1 followed
    // by the character 2. A number without a text stays as written, as does "%0", and a doubled
    // percent sign is no escape: "%%1" gives "%a".
    const Row rows[] = {
        {"", {}, ""},
        {"%2=%1", {"5", "2+3"}, "2+3=5"},
        {"%1^%2", {"2", "10"}, "2^10"},
        {"sqrt(%1)", {""}, "sqrt()"},
        {"%1", {" 7 "}, " 7 "},
        // Inserted text is not scanned again.
        {"%1%2", {"%2", "x"}, "%2x"},
        {"%3 and 100%", {"a", "b"}, "%3 and 100%"},
        {"%0%1", {"a"}, "%0a"},
        {"%12", {"a"}, "a2"},
        {"%%1", {"a"}, "%a"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.mask);
        EXPECT_EQ(THIFormat::format(row.mask, row.texts), row.expected);
    }
}

TEST_F(TextElementsTest, EqualityBuilderPullsBothOperandsWhenItRuns)
{
    THIValueStore line(TData(5.0));
    THIValueStore snapshot(TData("2+3"));
    THIFormat equality("%2=%1", 2);
    Recorder archive;
    // Arguments are numbered from 1 like the placeholders. With 5.0 as the first and "2+3" as the
    // second, the template puts the second in front and gives "2+3=5"; the real appears without a
    // fraction.
    pull(equality.argument(1), line.value);
    pull(equality.argument(2), snapshot.value);
    link(equality.result, archive.input);

    equality.run();
    // With no arguments the element emits its bare template, and the event text does not leak into
    // the result.
    THIFormat clear("", 0);
    Recorder writer;
    link(clear.result, writer.input);
    clear.run(TData("ignored"));

    EXPECT_EQ(archive.received(), std::vector<TData> {TData("2+3=5")});
    EXPECT_EQ(writer.received(), std::vector<TData> {TData("")}) << "an empty template is a string";
}

TEST_F(TextElementsTest, AppendStepJoinsLineCopyAndPiece)
{
    THIValueStore lineCopy;
    THIValueStore piece(TData(" mod "));
    THIConcat append;
    Recorder writer;
    pull(append.left, lineCopy.value);
    pull(append.right, piece.value);
    link(append.result, writer.input);

    // The store is still empty, so the left side adds nothing and the result is " mod " alone.
    // After the store gets 12.5, the same element gives "12.5 mod ", because it pulls its operands
    // on each run.
    append.run();
    lineCopy.set(TData(12.5));
    append.run();
    EXPECT_EQ(writer.texts(), (std::vector<std::string> {" mod ", "12.5 mod "}));

    THIConcat fromEvent;
    Recorder joined;
    pull(fromEvent.left, lineCopy.value);
    link(fromEvent.result, joined.input);
    // With no source for the right operand, the event value takes its place: 12.5 and "^2" join to
    // "12.5^2".
    fromEvent.run(TData("^2"));
    EXPECT_EQ(joined.texts(), std::vector<std::string> {"12.5^2"});
}

TEST(THILengthTest, CountsCharactersNotBytes)
{
    EXPECT_EQ(THILength::characterCount(""), 0);
    EXPECT_EQ(THILength::characterCount("2+3"), 3);
    EXPECT_EQ(THILength::characterCount("вид"), 3);
    EXPECT_EQ(THILength::characterCount("a€b"), 3);
    // Malformed stretches count as the UTF-8 reader reads them: a stray byte on its own, a
    // truncated sequence once.
    EXPECT_EQ(THILength::characterCount("a\x80"), 2);
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one. The truncated sequence counts once and the b once, which makes 2.
    EXPECT_EQ(THILength::characterCount("\xE2\x82"
                                        "b"),
              2);
}

TEST(THIDeleteTest, RemovesCharactersAtAPositionOrNothingOutside)
{
    struct Row
    {
        const char *text;
        int32_t position;
        int32_t count;
        // No value means that nothing was removed; an empty string means that the removal left
        // nothing.
        std::optional<std::string> expected;
    };
    // Positions count characters from 1, so "вид" at 3 loses its last letter and not a byte. A
    // count that runs past the end is cut there: "12+3" at 3 with count 5 leaves "12". A count of
    // 0 at a valid position gives the text back unchanged.
    const Row rows[] = {
        {"12+3", 4, 1, "12+"},
        {"12+3", 1, 1, "2+3"},
        {"12+3", 2, 2, "13"},
        {"12+3", 3, 5, "12"},
        {"x", 1, 1, ""},
        {"", 0, 1, std::nullopt},
        {"", 1, 1, std::nullopt},
        {"12", 3, 1, std::nullopt},
        {"12", -1, 1, std::nullopt},
        {"вид", 3, 1, "ви"},
        {"a€b", 2, 1, "ab"},
        {"abc", 2, 0, "abc"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.text) + " at " + std::to_string(row.position));
        EXPECT_EQ(THIDelete::remove(row.text, row.position, row.count), row.expected);
    }
}

TEST_F(TextElementsTest, LastCharacterRemoverWritesNothingForAnEmptyLine)
{
    THIValueStore lineCopy;
    THIHub remover(1, 2);
    THILength length;
    THIDelete erase(1);
    Recorder writer;
    pull(length.text, lineCopy.value);
    pull(erase.text, lineCopy.value);
    // The length serves as the position because the last character's position, counted from 1,
    // equals the number of characters.
    pull(erase.position, length.value);
    // The length has to be taken on output 0 before the removal runs on output 1; in the other
    // order, the removal would use the length of an earlier line.
    link(remover.output(0), length.run);
    link(remover.output(1), erase.run);
    link(erase.result, writer.input);

    // An empty line has length 0, a position outside the text, so nothing is sent. "sqrt(2)" has
    // length 7, and removing character 7 leaves "sqrt(2".
    remover.input(0)();
    EXPECT_TRUE(writer.received().empty());
    lineCopy.set(TData("sqrt(2)"));
    remover.input(0)();
    EXPECT_EQ(writer.texts(), std::vector<std::string> {"sqrt(2"});
}

} // namespace
} // namespace velmo
