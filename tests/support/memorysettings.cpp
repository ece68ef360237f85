// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/memorysettings.h"

namespace velmo {

// Keeps values in a map under the pair of key and value name, so the same value name can live
// under several keys. A pair never stored reads as an empty string.
std::string MemorySettings::readString(const std::string &key, const std::string &valueName)
{
    const auto found = m_values.find({key, valueName});
    return found == m_values.end() ? std::string() : found->second;
}

bool MemorySettings::writeString(const std::string &key, const std::string &valueName,
                                 const std::string &value)
{
    // Logged before the refusal is acted on, so `accepted` is false exactly when the map is left
    // unchanged.
    m_writes.push_back({key, valueName, value, !m_refusesWrites});
    if (m_refusesWrites)
        return false;
    m_values[{key, valueName}] = value;
    return true;
}

void MemorySettings::preset(const std::string &key, const std::string &valueName,
                            const std::string &value)
{
    m_values[{key, valueName}] = value;
}

} // namespace velmo
