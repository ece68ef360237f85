// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// How many points of each kind a container has.
struct PortCounts
{
    int inputs = 0;
    int outputs = 0;
    int data = 0;
};

/// The counts of a container kind's port list. A port list is a struct with three plain enums,
/// `Input`, `Output` and `Data`, whose names are the ports by number and whose last names are
/// `inputCount`, `outputCount` and `dataCount`; the container's graph and the child graph inside
/// it both name the ports through it, so neither side writes a port number.
template<class Ports> constexpr PortCounts portCountsOf()
{
    return {Ports::inputCount, Ports::outputCount, Ports::dataCount};
}

} // namespace velmo
