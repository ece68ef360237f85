// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/eventgate.h"
#include "elements/core/link.h"
#include "elements/core/thihub.h"
#include "elements/core/thivaluestore.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// An element with one event, one operand and one answer, enough to show what links do.
struct Probe
{
    OutputPoint event;
    DataPoint operand;
    // The handler uses lastRead, which is declared further down; that works because it runs only
    // when the point is called, after the whole probe has been built.
    InputPoint readOperand {[this](const TData &value) {
        lastRead = operand.read(value);
    }};
    // Starts with a text no source gives, so a read that returned the empty value differs from no
    // read at all.
    TData lastRead = TData("untouched");
};

TEST(EventGateTest, ClosedGateDropsEventsAndEmptiesPulls)
{
    // Asserted because the first half of the test means nothing if the gate is already open.
    ASSERT_FALSE(EventGate::isOpen()) << "the gate starts closed";
    Probe probe;
    Recorder recorder;
    THIValueStore store(TData("stored"));
    link(probe.event, recorder.input);
    pull(probe.operand, store.value);

    probe.event.fire(TData(1));
    probe.readOperand(TData());
    EXPECT_TRUE(recorder.received().empty());
    // The store does hold a text, yet the pull comes back empty: a closed gate blocks reading as
    // well as events.
    EXPECT_EQ(probe.lastRead, TData());

    {
        OpenGate gate;
        probe.event.fire(TData(2));
        probe.readOperand(TData());
        EXPECT_EQ(probe.lastRead, TData("stored"));
    }
    probe.event.fire(TData(3));
    // Of the three events only the 2 was fired with the gate open. The 1 was dropped and not held
    // back, since it does not turn up once the gate opens.
    EXPECT_EQ(recorder.texts(), std::vector<std::string> {"2"});
    EXPECT_FALSE(EventGate::isOpen()) << "the helper leaves the gate as it found it";
}

TEST(EventGateTest, GateClosedByAnEventStopsTheRestOfTheChain)
{
    OpenGate gate;
    THIHub hub(1, 2);
    Recorder closer([](const TData &) { EventGate::close(); });
    Recorder after;
    link(hub.output(0), closer.input);
    link(hub.output(1), after.input);

    // The hub serves output 0 first, and its handler closes the gate. Output 1 then gets nothing,
    // so the gate is looked at again for later events in a chain already under way.
    hub.input(0)(TData(1));
    EXPECT_EQ(closer.received().size(), 1u);
    EXPECT_TRUE(after.received().empty());
}

TEST(PointsTest, UnlinkedPointsAreSilentAndUnlinkedOperandTakesTheHeadOfTheEvent)
{
    OpenGate gate;
    Probe probe;
    probe.event.fire(TData(5));
    EXPECT_FALSE(probe.event.isLinked());

    // Without a source the operand answers with the event's own value, but only its first element:
    // "head" comes back with no next element, cut off from "tail".
    probe.readOperand(TData::chain({TData("head"), TData("tail")}));
    EXPECT_EQ(probe.lastRead, TData("head"));
    EXPECT_EQ(probe.lastRead.next(), nullptr);
}

TEST(PointsTest, LinkedOperandHandsTheEventValueToTheSourceAsRequest)
{
    OpenGate gate;
    Probe probe;
    ValuePoint doubler {
        ValuePoint::Answer([](const TData &request) { return TData(request.toInteger() * 2); })};
    pull(probe.operand, doubler);
    // The 21 travels to the linked source as its request, and the source's answer, 42, is what the
    // operand reads.
    probe.readOperand(TData(21));
    EXPECT_EQ(probe.lastRead, TData(42));
}

TEST(THIHubTest, FanOutRunsEachOutputToCompletionBeforeTheNext)
{
    OpenGate gate;
    std::vector<std::string> order;
    THIHub outer(1, 2);
    THIHub inner(1, 2);
    Recorder first([&](const TData &) { order.push_back("outer 0"); });
    Recorder nestedA([&](const TData &) { order.push_back("inner 0"); });
    Recorder nestedB([&](const TData &) { order.push_back("inner 1"); });
    Recorder last([&](const TData &) { order.push_back("outer 2"); });
    THIHub middle(1, 2);
    // outer: 0 -> first, 1 -> middle (which sets off inner), and middle's second branch last.
    link(outer.output(0), first.input);
    link(outer.output(1), middle.input(0));
    link(middle.output(0), inner.input(0));
    link(middle.output(1), last.input);
    link(inner.output(0), nestedA.input);
    link(inner.output(1), nestedB.input);

    outer.input(0)(TData(7));
    // Calls nest: outer output 1 enters middle, whose output 0 runs both branches of inner before
    // middle moves on to its output 1. A hub that queued its events would put "outer 2" ahead of
    // the inner entries.
    EXPECT_EQ(order, (std::vector<std::string> {"outer 0", "inner 0", "inner 1", "outer 2"}));
    // The value passes through three hubs unchanged.
    EXPECT_EQ(nestedB.received().front(), TData(7));
}

TEST(THIHubTest, FanInPassesEveryInputToItsOutput)
{
    OpenGate gate;
    THIHub writer(3, 1);
    Recorder line;
    link(writer.output(0), line.input);
    writer.input(2)(TData("c"));
    writer.input(0)(TData("a"));
    // The order is that of arrival and not of the input numbers: input 2 was called before input
    // 0.
    EXPECT_EQ(line.texts(), (std::vector<std::string> {"c", "a"}));
}

} // namespace
} // namespace velmo
