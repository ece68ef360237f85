// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineedit/edithistory.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using Kind = EditHistory::Kind;

// Plays `edit` on `text`, as an editor does with what undo and redo hand back.
void play(QString &text, const TextEdit &edit)
{
    text.replace(edit.start, edit.length, edit.text);
}

TEST(EditHistoryTest, RunsOfTypingAndOfDeletingAreOneStepEach)
{
    QString text;
    EditHistory history;
    for (const QString &typed : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        history.record(Kind::Typing, text.size(), QString(), 1, text.size() + 1);
        text += typed;
    }
    // Two Backspaces, then a Delete at the start: two more steps.
    history.record(Kind::Backspace, 2, QStringLiteral("3"), 0, 2);
    text.chop(1);
    history.record(Kind::Backspace, 1, QStringLiteral("2"), 0, 1);
    text.chop(1);
    history.separate();
    history.record(Kind::Delete, 0, QStringLiteral("1"), 0, 0);
    text.clear();

    play(text, history.undo(text));
    EXPECT_EQ(text, QStringLiteral("1"));
    play(text, history.undo(text));
    EXPECT_EQ(text, QStringLiteral("123"));
    play(text, history.undo(text));
    EXPECT_EQ(text, QString());
    EXPECT_FALSE(history.canUndo());
    play(text, history.redo(text));
    EXPECT_EQ(text, QStringLiteral("123"));
    play(text, history.redo(text));
    play(text, history.redo(text));
    EXPECT_EQ(text, QString());
    EXPECT_FALSE(history.canRedo());
}

TEST(EditHistoryTest, ACaretMoveOrANewEditStartsANewStepAndDropsTheRedoSteps)
{
    QString text = QStringLiteral("ab");
    EditHistory history;
    history.record(Kind::Typing, 2, QString(), 1, 3);
    text += QLatin1Char('c');
    history.separate();
    history.record(Kind::Typing, 3, QString(), 1, 4);
    text += QLatin1Char('d');
    play(text, history.undo(text));
    EXPECT_EQ(text, QStringLiteral("abc"));
    history.record(Kind::Other, 0, QStringLiteral("a"), 1, 3);
    text.replace(0, 1, QStringLiteral("x"));
    EXPECT_FALSE(history.canRedo());
    play(text, history.undo(text));
    play(text, history.undo(text));
    EXPECT_EQ(text, QStringLiteral("ab"));
}

// A step keeps what it removed, not what it put in, so a long paste costs the history nothing;
// what removed texts it keeps stays within the text's own length (or a megabyte), older steps
// going first.
TEST(EditHistoryTest, KeepsRemovedTextsInProportionToTheText)
{
    const qsizetype big = 3 << 20;
    QString text(big, QLatin1Char('1'));
    EditHistory history;
    for (int round = 0; round < 4; ++round) {
        // Each round replaces the whole text with a new one of the same length.
        history.record(Kind::Other, 0, text, big, big);
        text.fill(QLatin1Char('2' + round));
    }
    int steps = 0;
    while (history.canUndo()) {
        play(text, history.undo(text));
        ++steps;
    }
    EXPECT_EQ(steps, 1) << "only the newest step fits a budget of the text's length";
    EXPECT_EQ(text, QString(big, QLatin1Char('4')));
}

} // namespace
} // namespace velmo
