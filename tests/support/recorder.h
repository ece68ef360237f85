// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

/// A test element whose one input point keeps every value it receives, and can run an extra
/// action on each (to set off nested events or note the order of calls).
class Recorder
{
public:
    Recorder() = default;
    /// A recorder that also runs `onReceive` after keeping each value.
    explicit Recorder(std::function<void(const TData &)> onReceive)
        : m_onReceive(std::move(onReceive))
    { }

    /// Keeps the value carried.
    InputPoint input {[this](const TData &value) {
        m_received.push_back(value);
        if (m_onReceive)
            m_onReceive(value);
    }};

    /// Every value received, oldest first.
    const std::vector<TData> &received() const { return m_received; }
    /// The texts of the values received, oldest first.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const TData &value : m_received)
            result.push_back(value.toText());
        return result;
    }

private:
    std::function<void(const TData &)> m_onReceive;
    std::vector<TData> m_received;
};

} // namespace velmo
