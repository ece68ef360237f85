// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

#include <cstdint>
#include <optional>

namespace velmo {

/// Key matcher for key-down event values (see keyevent.h): matches the virtual-key code and,
/// when asked to, the exact modifier flags. Both outputs carry the incoming event.
class THIKeyMatcher
{
public:
    /// Matches `keyCode` whatever modifiers are held.
    explicit THIKeyMatcher(int32_t keyCode);
    /// Matches `keyCode` held with exactly `modifiers`.
    THIKeyMatcher(int32_t keyCode, int32_t modifiers);

    /// Compares the key event carried.
    InputPoint check {[this](const TData &value) {
        onCheck(value);
    }};
    /// Fired when the key matches.
    OutputPoint matched;
    /// Fired when it does not.
    OutputPoint unmatched;

private:
    void onCheck(const TData &event);

    int32_t m_keyCode;
    std::optional<int32_t> m_modifiers;
};

} // namespace velmo
