// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/elementowner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Checks that ElementOwner hands back usable references, counts what it made and destroys it in
// reverse order, with a helper that logs its own construction and destruction.
struct Noted
{
    Noted(std::vector<std::string> &log, std::string name)
        : log(log)
        , name(std::move(name))
    {
        // The parameter of the same name has already been moved from, so this-> is needed to read
        // the member.
        log.push_back("make " + this->name);
    }
    ~Noted() { log.push_back("free " + name); }
    std::vector<std::string> &log;
    std::string name;
};

TEST(ElementOwnerTest, FreesElementsInReverseOrderOfCreation)
{
    // Declared outside the block, because the elements still write to it while the owner is being
    // destroyed.
    std::vector<std::string> log;
    {
        ElementOwner graph;
        Noted &form = graph.make<Noted>(log, "form");
        graph.make<Noted>(log, "button");
        graph.make<Noted>(log, "store");
        EXPECT_EQ(form.name, "form");
        EXPECT_EQ(graph.elementCount(), 3);
    }
    EXPECT_EQ(log,
              (std::vector<std::string> {"make form", "make button", "make store", "free store",
                                         "free button", "free form"}));
}

} // namespace
} // namespace velmo
