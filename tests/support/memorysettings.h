// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/settingsservice.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

/// A settings store in memory. It can be told to refuse writes, and it records every write asked
/// for (refused ones too).
class MemorySettings final : public SettingsService
{
public:
    /// One write as asked for.
    struct Write
    {
        std::string key;
        std::string valueName;
        std::string value;
        bool accepted = false;
    };

    std::string readString(const std::string &key, const std::string &valueName) override;
    bool writeString(const std::string &key, const std::string &valueName,
                     const std::string &value) override;

    /// Stores a value directly, as if left by an earlier run.
    void preset(const std::string &key, const std::string &valueName, const std::string &value);
    /// From now on, writes fail (true) or succeed (false).
    void setRefusesWrites(bool refuse) { m_refusesWrites = refuse; }
    /// Every write asked for, oldest first.
    const std::vector<Write> &writes() const { return m_writes; }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
    std::vector<Write> m_writes;
    bool m_refusesWrites = false;
};

} // namespace velmo
