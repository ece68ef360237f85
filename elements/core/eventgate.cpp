// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/eventgate.h"

namespace velmo {

namespace {
// One user-interface thread and no locks: a plain flag is enough.
bool gateOpen = false;
} // namespace

bool EventGate::isOpen()
{
    return gateOpen;
}

void EventGate::open()
{
    gateOpen = true;
}

void EventGate::close()
{
    gateOpen = false;
}

} // namespace velmo
