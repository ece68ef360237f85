// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/eventgate.h"

namespace velmo {

/// Opens the event gate for the life of the object and leaves it as it was afterwards.
class OpenGate
{
public:
    OpenGate()
        : m_wasOpen(EventGate::isOpen())
    {
        EventGate::open();
    }
    ~OpenGate()
    {
        if (!m_wasOpen)
            EventGate::close();
    }
    OpenGate(const OpenGate &) = delete;
    OpenGate &operator=(const OpenGate &) = delete;

private:
    bool m_wasOpen;
};

} // namespace velmo
