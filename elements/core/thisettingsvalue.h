// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"

#include <optional>
#include <string>

namespace velmo {

/// One string value of the current user's settings store, named at construction by its key path
/// ("Software\Velmo_calc\view") and value name ("1250"). Reads and writes go through
/// `Services::settings()`. A refused write is told to the user in a "String-Debug" box owned by
/// the active window; nothing else is reported.
class THISettingsValue
{
public:
    /// Access to `valueName` under `key`. With `text`, `write` always stores that text;
    /// without, it stores the text of the value it is given.
    THISettingsValue(std::string key, std::string valueName,
                     std::optional<std::string> text = std::nullopt);

    /// Reads the value and fires `result` with it.
    InputPoint read {[this](const TData &) {
        result.fire(stored());
    }};
    /// Stores the fixed text, or else the text carried.
    InputPoint write {[this](const TData &value) {
        onWrite(value);
    }};
    /// Fired by `read` with the text stored, or the empty value when there is none.
    OutputPoint result;
    /// The value stored now, as `read` gives it.
    ValuePoint value {[this] {
        return stored();
    }};

private:
    TData stored() const;
    void onWrite(const TData &value);

    std::string m_key;
    std::string m_valueName;
    std::optional<std::string> m_text;
};

} // namespace velmo
