// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// The process-wide switch for events. Closed at process start, so nothing travels while graphs
/// are built; the program opens it once after building and closes it when the main window closes.
/// While closed, an event goes nowhere and a data pull yields the empty value.
class EventGate
{
public:
    EventGate() = delete;

    /// True while events travel.
    static bool isOpen();
    /// Lets events travel.
    static void open();
    /// Stops all events and pulls.
    static void close();
};

} // namespace velmo
