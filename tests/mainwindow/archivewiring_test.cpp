// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archivelistview.h"
#include "elements/core/thivaluestore.h"
#include "elements/widgets/thiedit.h"
#include "tests/support/maingraphfixture.h"

#include <string>
#include <vector>

namespace velmo {
namespace {

// Works the archive list's menu inside the running window: equalities get in through the keypad,
// then a caption chosen on a row puts a part into the line, copies text or empties the list. An
// equality is cut at its first equals sign, so 2=2=1 has the left part 2 and the right part 2=1.
// All tests but the ordering one start from archiveAComparison(), which leaves 1 in the line and
// that single row.
constexpr char kInsertLeft[] = "левую часть(без знака \"=\")";
constexpr char kInsertRight[] = "правую часть(без знака \"=\")";

class ArchiveWiringTest : public RunningGraphFixture
{
protected:
    // The line shows 1 and the archive holds the one equality 2=2=1.
    void archiveAComparison()
    {
        // A comparison gives an entry with two equals signs, which tells a cut at the first sign
        // from one at the last: the latter would give 2=2 and 1.
        graph().controls.expressionLine->setText(QStringLiteral("2=2"));
        click(keypad::kEquals);
        ASSERT_EQ(archive(), std::vector<std::string> {"2=2=1"});
    }
};

TEST_F(ArchiveWiringTest, EqualitiesAreKeptInTextOrder)
{
    // Without the clear click the keys would build on the last result: after 2+2 the next round
    // would read 410-1.
    const auto evaluate = [this](std::initializer_list<QPoint> buttons) {
        click(keypad::kClear);
        click(buttons);
        click(keypad::kEquals);
    };
    evaluate({keypad::kTwo, keypad::kPlus, keypad::kTwo});
    evaluate({keypad::kOne, keypad::kZero, keypad::kMinus, keypad::kOne});
    evaluate({keypad::kTwo, keypad::kPlus, keypad::kTwo});
    // 10-1=9 was made second but sorts first, as "1" comes before "2"; the repeated 2+2=4 keeps
    // its own row.
    EXPECT_EQ(archive(), (std::vector<std::string> {"10-1=9", "2+2=4", "2+2=4"}));
}

TEST_F(ArchiveWiringTest, InsertingAPartReplacesTheWholeLine)
{
    archiveAComparison();
    struct Row
    {
        const char *caption;
        const char *line;
    };
    const Row rows[] = {
        {kInsertLeft, "2"},
        {kInsertRight, "2=1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.caption);
        // Leaves 7+ in the line, so a part that was merely added would show up as 7+2.
        click({keypad::kClear, keypad::kSeven, keypad::kPlus});
        selectArchiveRow(0);
        chooseInArchive(0, row.caption);
        EXPECT_EQ(line(), row.line);
        EXPECT_EQ(graph().line.copy->stored().toText(), row.line);
    }
    // Inserting must not go by way of the clipboard.
    EXPECT_TRUE(m_clipboard.history().empty());
}

TEST_F(ArchiveWiringTest, InsertedPartIsEvaluatedLikeAnyLine)
{
    archiveAComparison();
    selectArchiveRow(0);
    chooseInArchive(0, kInsertRight);
    // 2=1 is a false comparison, hence 0, and its equality sorts before 2=2=1.
    click(keypad::kEquals);
    EXPECT_EQ(line(), "0");
    EXPECT_EQ(archive(), (std::vector<std::string> {"2=1=0", "2=2=1"}));
}

TEST_F(ArchiveWiringTest, CaretStaysWithinAShorterInsertedPart)
{
    archiveAComparison();
    click({keypad::kSeven, keypad::kSeven, keypad::kSeven, keypad::kSeven});
    // The line is 17777 here, so caret position 4 lies beyond the one character that replaces it
    // and has to come down to 1.
    graph().controls.expressionLine->setCursorPosition(4);
    selectArchiveRow(0);
    chooseInArchive(0, kInsertLeft);
    EXPECT_EQ(line(), "2");
    EXPECT_EQ(graph().controls.expressionLine->cursorPosition(), 1);
}

TEST_F(ArchiveWiringTest, CopyActionsReachTheClipboardAndLeaveTheLine)
{
    archiveAComparison();
    struct Row
    {
        const char *caption;
        const char *copied;
    };
    const Row rows[] = {
        {"левую часть", "2"},
        {"правую часть", "2=1"},
        {"всё равенство", "2=2=1"},
    };
    selectArchiveRow(0);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.caption);
        chooseInArchive(0, row.caption);
        EXPECT_EQ(m_clipboard.text(), row.copied);
        EXPECT_EQ(line(), "1");
    }
}

TEST_F(ArchiveWiringTest, CopyingTheWholeEqualityWithNothingSelectedKeepsTheClipboard)
{
    archiveAComparison();
    m_clipboard.setText("the user's text");
    // The menu is used on a row that was never selected, so there is no equality to copy.
    ASSERT_EQ(archiveView().selectedRow(), -1);
    chooseInArchive(0, "всё равенство");
    EXPECT_EQ(m_clipboard.text(), "the user's text");
    // The one entry is the text set above; a second would mean the clipboard was written again,
    // even with equal text.
    EXPECT_EQ(m_clipboard.history().size(), 1u);
    EXPECT_EQ(line(), "1");
}

TEST_F(ArchiveWiringTest, ClearingTheArchiveEmptiesTheListOnly)
{
    archiveAComparison();
    // Evaluates the 1 left in the line, which adds 1=1 as a second row.
    click(keypad::kEquals);
    ASSERT_EQ(archive().size(), 2u);
    selectArchiveRow(1);
    chooseInArchive(1, "Очистить архив");
    EXPECT_TRUE(archive().empty());
    EXPECT_EQ(line(), "1");
    EXPECT_TRUE(m_clipboard.history().empty());
}

} // namespace
} // namespace velmo
