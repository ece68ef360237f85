// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/settingsservice.h"

namespace velmo {

/// The settings store through `QSettings`: the registry under HKEY_CURRENT_USER on Windows, an
/// INI file in the user's configuration folder (XDG_CONFIG_HOME on Linux) elsewhere.
class QtSettingsService : public SettingsService
{
public:
    std::string readString(const std::string &key, const std::string &valueName) override;
    bool writeString(const std::string &key, const std::string &valueName,
                     const std::string &value) override;
};

} // namespace velmo
