// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velmo {

/// The current user's settings store. Keys are paths with "\" between their parts, as in
/// "Software\Velmo_calc\view"; values are strings.
class SettingsService
{
public:
    virtual ~SettingsService() = default;
    /// The string stored under `key` and `valueName`, or the empty text when there is none.
    virtual std::string readString(const std::string &key, const std::string &valueName) = 0;
    /// Stores `value`; false when the store refused the write.
    virtual bool writeString(const std::string &key, const std::string &valueName,
                             const std::string &value) = 0;
};

} // namespace velmo
