// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/link.h"
#include "elements/core/tclassmultibase.h"
#include "elements/core/thiconcat.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thiformat.h"
#include "elements/core/thimultielement.h"
#include "elements/core/thivaluestore.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Counts child graphs alive and made, to see when the container makes and frees them.
struct ChildCounts
{
    // Goes up in the child's constructor and down in its destructor, so 0 after a test step means
    // that no child is left.
    int alive = 0;
    // Only ever goes up within a test, which shows a child that was built and freed again between
    // two checks.
    int made = 0;
};
// A global, because the container builds the children itself and the tests get no handle to them.
ChildCounts counts;

// A child graph that answers input 0 with "<data 0><data 1>/<calls so far>" on output 1 and
// echoes input 1 on output 0.
class EchoChild : public TClassMultiBase
{
public:
    explicit EchoChild(THIMultiElement &container)
        : TClassMultiBase(container)
    {
        ++counts.alive;
        ++counts.made;
        THIEditMulti &edit = makeInterface();
        auto &join = make<THIConcat>();
        auto &tag = make<THIFormat>("%1/%2", 2);
        pull(join.left, edit.data(0));
        pull(join.right, edit.data(1));
        // A call on input 0 first raises the count, then runs the join, then the format, and
        // leaves on output 1. With "7" and "x" as data, the first call gives "7x/1".
        link(edit.received(0), m_countCall);
        link(m_counted, join.run);
        link(join.result, tag.run);
        pull(tag.argument(2), m_calls);
        link(tag.result, edit.send(1));
        link(edit.received(1), edit.send(0));
    }
    ~EchoChild() override { --counts.alive; }

private:
    int m_callCount = 0;
    OutputPoint m_counted;
    InputPoint m_countCall {[this](const TData &) {
        // The count must rise before the event goes on, because the format pulls it while fire()
        // is running; otherwise the first answer would end in 0.
        ++m_callCount;
        m_counted.fire();
    }};
    ValuePoint m_calls {[this] {
        return TData(m_callCount);
    }};
};

class THIMultiElementTest : public ::testing::Test
{
protected:
    // The counts outlive each test, so they start again from zero here.
    void SetUp() override { counts = {}; }

    OpenGate m_gate;
    THIValueStore m_left {TData("7")};
    THIValueStore m_right {TData("x")};
    Recorder m_output0;
    Recorder m_output1;

    // The container is a local variable of the test, so the stores and recorders linked here
    // outlive it.
    void wire(THIMultiElement &container)
    {
        pull(container.data(0), m_left.value);
        pull(container.data(1), m_right.value);
        link(container.output(0), m_output0.input);
        link(container.output(1), m_output1.input);
    }
};

TEST_F(THIMultiElementTest, ForwardsInputsOutputsAndDataPointsByNumber)
{
    THIMultiElement container(2, 2, 2, THIMultiElement::childOf<EchoChild>());
    wire(container);
    // This call is dropped and not kept for later: the first recorded answer below still carries
    // the count 1.
    container.input(0)();
    EXPECT_TRUE(m_output1.received().empty()) << "no child before createChild";

    container.createChild();
    // A second request keeps the child that already exists; a new one would raise made to 2.
    container.createChild();
    EXPECT_EQ(counts.made, 1);
    container.input(0)();
    m_right.set(TData("y"));
    container.input(0)();
    container.input(1)(TData("echo"));

    EXPECT_EQ(m_output1.texts(), (std::vector<std::string> {"7x/1", "7y/2"}))
        << "the persistent child keeps its count and reads the data points when it runs";
    EXPECT_EQ(m_output0.texts(), std::vector<std::string> {"echo"});
}

TEST_F(THIMultiElementTest, PersistentChildIsFreedWithTheContainer)
{
    {
        // The inner block ends the container's life before the last check.
        THIMultiElement container(2, 2, 2, THIMultiElement::childOf<EchoChild>());
        container.createChild();
        EXPECT_EQ(counts.alive, 1);
    }
    EXPECT_EQ(counts.alive, 0);
}

TEST_F(THIMultiElementTest, OnDemandBuildsAFreshChildForEachCallAndFreesIt)
{
    THIMultiElement container(2, 2, 2, THIMultiElement::childOf<EchoChild>(), ChildLife::OnDemand);
    wire(container);
    container.createChild();
    EXPECT_EQ(counts.made, 0) << "on demand, nothing stands between calls";

    // Starts at a value no count can have, so a watcher that never fired is told apart from one
    // that saw no child.
    int aliveDuringCall = -1;
    Recorder watcher([&](const TData &) { aliveDuringCall = counts.alive; });
    THIMultiElement probe(2, 2, 2, THIMultiElement::childOf<EchoChild>(), ChildLife::OnDemand);
    pull(probe.data(0), m_left.value);
    pull(probe.data(1), m_right.value);
    // The probe is wired by hand, since its output must reach the watcher and not add a third text
    // to m_output1.
    link(probe.output(1), watcher.input);

    container.input(0)();
    container.input(0)();
    probe.input(0)();
    EXPECT_EQ(m_output1.texts(), (std::vector<std::string> {"7x/1", "7x/1"}))
        << "no state survives from one call to the next";
    EXPECT_EQ(aliveDuringCall, 1);
    // Two calls on the container and one on the probe make three children. Only one was alive
    // during the probe's call, so the earlier two had already been freed.
    EXPECT_EQ(counts.made, 3);
    EXPECT_EQ(counts.alive, 0);
}

TEST_F(THIMultiElementTest, ClosedGateKeepsTheChildSilent)
{
    THIMultiElement container(2, 2, 2, THIMultiElement::childOf<EchoChild>());
    wire(container);
    container.createChild();
    // The child exists and is linked, so the closed gate alone accounts for the silence. The gate
    // is opened again before the test ends because its state is not tied to this container.
    EventGate::close();
    container.input(0)();
    EventGate::open();
    EXPECT_TRUE(m_output1.received().empty());
}

} // namespace
} // namespace velmo
