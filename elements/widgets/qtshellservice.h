// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/shellservice.h"

#include <QString>

namespace velmo {

/// Opens web addresses with `QDesktopServices`: http and https addresses with a host, and the one
/// local file it was given, the user guide shipped with the program. The guide is opened only
/// when it is a regular file reached without a symbolic link on the way, and then from a private
/// copy in the user's runtime folder.
class QtShellService : public ShellService
{
public:
    /// A shell that also opens the shipped user guide.
    QtShellService();
    /// A shell that also opens the local file at `guidePath` (absolute and clean), exactly that
    /// path.
    explicit QtShellService(QString guidePath);

    bool openUrl(const std::string &address) override;

private:
    QString m_guidePath;
};

} // namespace velmo
