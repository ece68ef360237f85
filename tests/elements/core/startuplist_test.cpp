// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/namedvalues.h"
#include "elements/core/startuplist.h"
#include "elements/core/thisharedvalue.h"
#include "tests/support/opengate.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Checks two kinds of state that outlive a single element: the static list of startup actions and
// the values shared by name. Both tests clear that state first, because it would otherwise carry
// over from earlier tests in the same process.
TEST(StartupListTest, RunsActionsOnceInOrderAddedThenEmpties)
{
    StartupList::clear();
    std::vector<std::string> order;
    StartupList::add([&] { order.push_back("main window"); });
    StartupList::add([&] {
        order.push_back("dialog");
        // An action added while the list runs still runs, after the others.
        StartupList::add([&] { order.push_back("late"); });
    });
    // The first run also reaches "late", which was added during it. The second run finds the list
    // empty, so no text appears twice.
    StartupList::run();
    StartupList::run();
    EXPECT_EQ(order, (std::vector<std::string> {"main window", "dialog", "late"}));
    EXPECT_EQ(StartupList::size(), 0);
}

TEST(THISharedValueTest, ElementsNamingOneValueShareIt)
{
    NamedValues::reset();
    OpenGate gate;
    THISharedValue writer("EditControl");
    THISharedValue reader("EditControl");
    THISharedValue other("SomethingElse");
    EXPECT_EQ(reader.value.answer(), TData()) << "a fresh value is empty";

    // The store keeps only the head of the chain, so the reader answers 1 and never sees the 2.
    writer.set(TData::chain({TData(1), TData(2)}));
    EXPECT_EQ(reader.value.answer(), TData(1));
    EXPECT_EQ(other.value.answer(), TData());

    // An element made after the write still answers 1, so the value belongs to the name and not to
    // the element that wrote it.
    THISharedValue later("EditControl");
    EXPECT_EQ(later.value.answer(), TData(1));
}

} // namespace
} // namespace velmo
