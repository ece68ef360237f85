// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/keyevent.h"
#include "elements/core/link.h"
#include "elements/core/thicase.h"
#include "elements/core/thicompare.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thihub.h"
#include "elements/core/thiindexrouter.h"
#include "elements/core/thikeymatcher.h"
#include "elements/core/thivaluestore.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Wires the small core elements together in memory and checks what each one sends on. link carries
// an event from an output to an input, while pull lets an element ask another for a value at the
// moment it runs. Recorders stand at the outputs, so a test reads both what arrived and how often.
// Tables cover the matching and comparison rules, and the wired tests cover order and the moment
// of reading. Each test builds its own elements, so no stored value passes from one test to the
// next.
class SmallElementsTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so this member is constructed before
    // the test body starts and destroyed after it ends.
    OpenGate m_gate;
};

// The fixed value picks the comparison. With 49 fixed, the text "49" matches because it is read as
// a number; with "lite" fixed, case and trailing spaces count. An empty event does not match a
// fixed 0, although an empty value converts to integer 0, so the matcher has to tell empty from
// zero before converting.
TEST_F(SmallElementsTest, CaseMatcherComparesByTheKindOfItsFixedValue)
{
    struct Row
    {
        const char *name;
        TData fixed;
        TData incoming;
        bool matches;
    };
    const Row rows[] = {
        {"key code", TData(49), TData(49), true},
        {"other key code", TData(49), TData(50), false},
        {"key code from text", TData(49), TData("49"), true},
        {"empty is no key", TData(0), TData(), false},
        {"menu caption", TData("lite"), TData("lite"), true},
        {"caption is case-sensitive", TData("lite"), TData("Lite"), false},
        {"caption is whole", TData("lite"), TData("lite "), false},
        {"saved value", TData("yes"), TData(), false},
        {"empty fixed value", TData(), TData(), true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        THICase matcher(row.fixed);
        Recorder matched;
        Recorder unmatched;
        link(matcher.matched, matched.input);
        link(matcher.unmatched, unmatched.input);
        // Both outputs are recorded because a check must fire exactly one of them: a match leaves
        // unmatched silent, and a miss leaves matched silent.
        matcher.check(row.incoming);
        EXPECT_EQ(matched.received().size(), row.matches ? 1u : 0u);
        EXPECT_EQ(unmatched.received().size(), row.matches ? 0u : 1u);
    }
}

TEST_F(SmallElementsTest, DispatcherOfMatchersRunsOnlyTheMatchingAction)
{
    // One input fans out to three matchers, and the second hub merges their outputs again, so a
    // single recorder sees the actions in the order they fire.
    THIHub dispatcher(1, 3);
    THICase one(TData(49));
    THICase two(TData(50));
    THIKeyMatcher nine(57);
    Recorder actions;
    THIHub actionsIn(3, 1);
    link(dispatcher.output(0), one.check);
    link(dispatcher.output(1), two.check);
    link(dispatcher.output(2), nine.check);
    link(one.matched, actionsIn.input(0));
    link(two.matched, actionsIn.input(1));
    link(nine.matched, actionsIn.input(2));
    link(actionsIn.output(0), actions.input);

    // Key 50 passes only the second matcher and key 57 only the third, both despite Shift. Key 13
    // passes none, which leaves two recorded events from three sent.
    dispatcher.input(0)(keyEvent(50, ShiftModifier));
    dispatcher.input(0)(keyEvent(57, ShiftModifier));
    dispatcher.input(0)(keyEvent(13));
    ASSERT_EQ(actions.received().size(), 2u);
    EXPECT_EQ(actions.received()[0].toInteger(), 50);
    EXPECT_EQ(actions.received()[1].toInteger(), 57);
}

TEST_F(SmallElementsTest, KeyMatcherIgnoresModifiersUnlessGivenSome)
{
    struct Row
    {
        const char *name;
        THIKeyMatcher matcher;
        TData event;
        bool matches;
    };
    // The rows are not const, unlike those of the other tables, because each row owns the matcher
    // that gets linked and run. A matcher runs only within its own iteration, while the recorder
    // it is linked to still exists.
    Row rows[] = {
        {"plain 9", THIKeyMatcher(57), keyEvent(57), true},
        {"shift+9", THIKeyMatcher(57), keyEvent(57, ShiftModifier), true},
        {"ctrl+alt+9", THIKeyMatcher(57), keyEvent(57, ControlModifier | AltModifier), true},
        {"bare code", THIKeyMatcher(57), TData(57), true},
        {"other key", THIKeyMatcher(57), keyEvent(48, ShiftModifier), false},
        {"exact modifiers", THIKeyMatcher(57, ShiftModifier), keyEvent(57, ShiftModifier), true},
        {"missing modifier", THIKeyMatcher(57, ShiftModifier), keyEvent(57), false},
    };
    for (Row &row : rows) {
        SCOPED_TRACE(row.name);
        Recorder matched;
        link(row.matcher.matched, matched.input);
        row.matcher.check(row.event);
        EXPECT_EQ(matched.received().size(), row.matches ? 1u : 0u);
        // A matcher that sent on just the key code would pass the count above but fail here for
        // events that carry modifiers.
        if (row.matches) {
            EXPECT_EQ(matched.received().front(), row.event) << "the event passes on whole";
        }
    }
}

// The left operand is pulled on every run and not kept from the first. With the flag at 0, event
// 55 leaves through whenTrue; after the flag is set to 1, event 56 leaves through whenFalse. The
// event itself takes no part in the comparison.
TEST_F(SmallElementsTest, ComparisonGatesTheEventOnTheFocusFlag)
{
    THIValueStore focusFlag(TData(0));
    THICompare flagIsZero(Comparison::Equal, TData(0));
    Recorder dispatcher;
    Recorder ignored;
    pull(flagIsZero.left, focusFlag.value);
    link(flagIsZero.whenTrue, dispatcher.input);
    link(flagIsZero.whenFalse, ignored.input);

    flagIsZero.run(TData(55));
    focusFlag.set(TData(1));
    flagIsZero.run(TData(56));
    ASSERT_EQ(dispatcher.received().size(), 1u);
    EXPECT_EQ(dispatcher.received().front(), TData(55)) << "the key code passes through";
    EXPECT_EQ(ignored.received().size(), 1u);
}

TEST_F(SmallElementsTest, ComparisonRows)
{
    struct Row
    {
        Comparison comparison;
        TData left;
        TData right;
        bool holds;
    };
    // Mixed kinds are compared by value: empty equals 0, 1 equals 1.0 and the text "10" equals the
    // number 10. Two texts compare case-sensitively, and Greater is strict, so 0 is not greater
    // than 0.
    const Row rows[] = {
        {Comparison::Equal, TData(0), TData(0), true},
        {Comparison::Equal, TData(), TData(0), true},
        {Comparison::Equal, TData(1), TData(1.0), true},
        {Comparison::Equal, TData("A"), TData("A"), true},
        {Comparison::Equal, TData("A"), TData("a"), false},
        {Comparison::Equal, TData("10"), TData(10), true},
        {Comparison::Greater, TData(1), TData(0), true},
        {Comparison::Greater, TData(0), TData(0), false},
        {Comparison::Greater, TData(-3), TData(0), false},
        {Comparison::Greater, TData("b"), TData("a"), true},
    };
    for (const Row &row : rows) {
        // The label knows two signs only; a row with a further comparison would show up as " > "
        // in a failure message.
        const char *sign = row.comparison == Comparison::Equal ? " = " : " > ";
        SCOPED_TRACE(::testing::PrintToString(row.left) + sign
                     + ::testing::PrintToString(row.right));
        EXPECT_EQ(THICompare::holds(row.comparison, row.left, row.right), row.holds);
    }
}

TEST_F(SmallElementsTest, ValueStoreSetsFromItsSourceOrTheEventAndAnnouncesIt)
{
    THIValueStore line(TData("2+3"));
    THIValueStore snapshot;
    THIValueStore piece(TData("7"));
    Recorder changed;
    pull(snapshot.source, line.value);
    link(snapshot.changed, changed.input);

    EXPECT_EQ(piece.value.answer(), TData("7"));
    // The linked source wins over the event: set receives an empty value, yet the store takes
    // "2+3" from line and announces that text.
    snapshot.set(TData());
    EXPECT_EQ(snapshot.stored(), TData("2+3"));
    EXPECT_EQ(changed.texts(), std::vector<std::string> {"2+3"});

    // Without a source the event is stored, but only its head: the chain x, y leaves "x". Clearing
    // then brings the store back to an empty value.
    piece.set(TData::chain({TData("x"), TData("y")}));
    EXPECT_EQ(piece.stored(), TData("x"));
    piece.clear();
    EXPECT_EQ(piece.stored(), TData());
}

TEST_F(SmallElementsTest, ConstantEmitterFiresItsValueOrWhatItPulls)
{
    THIConstant height(TData(160));
    THIValueStore live(TData("live"));
    THIConstant pulled(TData("unused"));
    Recorder out;
    // Both emitters go through one hub into one recorder, so the final comparison also fixes the
    // order of their results.
    THIHub both(2, 1);
    link(height.result, both.input(0));
    link(pulled.result, both.input(1));
    link(both.output(0), out.input);
    pull(pulled.source, live.value);

    // Neither the event 999 nor the constant "unused" may appear. The first emitter ignores its
    // event, and the second prefers its linked source, which it asks anew on each run, hence
    // "live" and then "changed".
    height.run(TData(999));
    pulled.run();
    live.set(TData("changed"));
    pulled.run();
    EXPECT_EQ(out.texts(), (std::vector<std::string> {"160", "live", "changed"}));
}

TEST_F(SmallElementsTest, IndexRouterFiresTheOutputOfTheIndex)
{
    // Four outputs have the indexes 0 to 3. Index 4 and index -1 lie outside and fire nothing,
    // while index 1 is valid but has no link, so only 3 and 0 leave a hit, in the order they were
    // routed.
    THIIndexRouter router(4);
    std::vector<int> hits;
    Recorder r0([&](const TData &) { hits.push_back(0); });
    Recorder r3([&](const TData &) { hits.push_back(3); });
    link(router.output(0), r0.input);
    link(router.output(3), r3.input);
    router.route(TData(3));
    router.route(TData(0));
    router.route(TData(4));
    router.route(TData(-1));
    router.route(TData(1));
    EXPECT_EQ(hits, (std::vector<int> {3, 0}));
}

} // namespace
} // namespace velmo
