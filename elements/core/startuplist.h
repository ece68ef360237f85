// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace velmo {

/// The process-wide list of start actions that window elements register when they are made.
class StartupList
{
public:
    using Action = std::function<void()>;

    StartupList() = delete;

    /// Appends a start action.
    static void add(Action action);
    /// Runs every action once in the order added (also ones added while running), then empties the
    /// list.
    static void run();
    /// Drops every action without running it.
    static void clear();
    /// Number of actions waiting.
    static int size();
};

} // namespace velmo
