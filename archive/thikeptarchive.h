// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "archive/keptarchivefile.h"
#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

/// The archive kept across restarts, when the user turns it on: every new equality is appended
/// to the kept file, and the next start shows them again. Off (the default), it writes nothing.
/// It can also save the archive as a text file of the user's choosing.
///
/// What could not be read or stored is told once in a message box over the main window; the
/// calculator goes on with the archive on screen either way.
class THIKeptArchive
{
public:
    /// Keeping in `file`; `onText` is the saved setting's text for "on".
    explicit THIKeptArchive(std::string onText, std::unique_ptr<KeptArchiveFile> file = nullptr);
    ~THIKeptArchive();

    /// The saved setting turns keeping on, from the start: equalities made before `restore`
    /// are kept once the file has been read.
    InputPoint keepOn {[this](const TData &) {
        onKeepOn();
    }};
    /// Reads the kept file, when keeping is on, and fires its equalities on `restored`.
    InputPoint restore {[this](const TData &) {
        onRestore();
    }};
    /// The menu item: turns keeping on (storing what the archive holds) or off (deleting the
    /// file; the archive on screen stays).
    InputPoint toggle {[this](const TData &) {
        onToggle();
    }};
    /// A new equality, kept when keeping is on.
    InputPoint keep {[this](const TData &value) {
        onKeep(value.toText());
    }};
    /// The archive was emptied: so is the file.
    InputPoint clear {[this](const TData &) {
        onClear();
    }};
    /// Asks where to save the archive and writes it there as text.
    InputPoint save {[this](const TData &) {
        onSave();
    }};
    /// One entry of the archive, in answer to `listArchive`.
    InputPoint entry {[this](const TData &value) {
        m_listed.push_back(value.toText());
    }};

    /// The saved setting as it is now, read before each equality is kept: another calculator
    /// may have turned keeping off, and then this one stops too rather than make the file again.
    DataPoint savedSetting;

    /// Each kept equality, oldest first, for the archive.
    OutputPoint restored;
    /// Asks the archive for its entries, in shown order, on `entry`.
    OutputPoint listArchive;
    /// Keeping was turned on, or off: 1 or 0, for the menu's check mark.
    OutputPoint checked;
    /// Keeping was turned on by the user, for the saved setting.
    OutputPoint switchedOn;
    /// Keeping was turned off by the user, for the saved setting.
    OutputPoint switchedOff;

    /// Whether equalities are being kept.
    bool keeping() const { return m_keeping; }

private:
    void onKeepOn();
    void onRestore();
    void onToggle();
    void onKeep(const std::string &equality);
    void onClear();
    void onSave();
    std::vector<std::string> listed();
    /// Tells about the kept file once per kind of trouble.
    void tellOnce(bool &told, const char *message, const QString &path);

    std::string m_onText;
    std::unique_ptr<KeptArchiveFile> m_file;
    std::vector<std::string> m_listed;
    std::vector<std::string> m_beforeRestore; ///< made while the kept file was not yet read
    bool m_restored = false;
    bool m_keeping = false;
    bool m_toldDamaged = false;
    bool m_toldStoreFailed = false;
};

} // namespace velmo
