// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

/// The file that keeps the archive across restarts, "archive" in the program's data folder
/// ($XDG_DATA_HOME/velmo), in the record format of text/keptrecords.h. The file is the user's
/// own (0600 in a 0700 folder); every change happens under a lock file shared by all running
/// calculators, so that two of them append without losing each other's equalities.
///
/// Nothing here follows a symbolic link in the file's place or overwrites a file it cannot read:
/// such a file is moved aside as "archive.bad-<date>" and the caller is told its new name.
class KeptArchiveFile
{
public:
    /// At most this many equalities are kept; the oldest go first.
    static constexpr std::size_t kMostKept = 10000;
    /// A file this large is not read: it is no archive this program wrote, and reading it would
    /// hold the start up. It is moved aside.
    static constexpr qint64 kLargestRead = 100 * 1024 * 1024;
    /// The kept equalities together stay below this size; the oldest go first.
    static constexpr std::size_t kMostBytes = 64 * 1024 * 1024;

    /// The file in `folder`; by default in the program's data folder.
    explicit KeptArchiveFile(QString folder = defaultFolder());
    /// Writes what is still waiting for the lock.
    ~KeptArchiveFile();
    KeptArchiveFile(const KeptArchiveFile &) = delete;
    KeptArchiveFile &operator=(const KeptArchiveFile &) = delete;

    /// The program's data folder, looked up each time so that a changed XDG_DATA_HOME counts.
    static QString defaultFolder();

    /// What `load` found.
    struct Loaded
    {
        std::vector<std::string> equalities; ///< oldest first
        /// Where a damaged file, or whatever stood in the file's place, was moved to.
        std::optional<QString> setAside;
        /// The file is there but could be neither read nor moved aside.
        bool unreadable = false;
    };
    /// Reads the kept equalities, setting a damaged file aside (its good records are kept and
    /// written to a fresh file) and dropping the oldest beyond the limits.
    Loaded load();
    /// Appends one equality; false when it could not be stored (no room, no permission...), in
    /// which case the file is as it was. While another calculator holds the lock past the wait,
    /// the equality waits in memory and goes in with the next one, or when this object goes.
    bool append(std::string_view equality);
    /// Appends `equalities`, oldest first, as `append` does one.
    bool append(const std::vector<std::string> &equalities);
    /// Replaces the file's contents with `equalities`, oldest first, within the limits.
    bool store(const std::vector<std::string> &equalities);
    /// Deletes the file; true when it is gone.
    bool remove();

    /// The file's path.
    QString path() const;

private:
    bool ensureFolder() const;
    std::optional<QString> setAside() const;
    bool storeLocked(const std::vector<std::string> &equalities);
    bool appendPending(int lockWaitMs);

    QString m_folder;
    std::vector<std::string> m_pending;   ///< not yet in the file, oldest first
    std::size_t m_appendedSinceCount = 0; ///< appends since the records were last counted
    std::size_t m_counted = 0;            ///< records in the file when last counted
};

} // namespace velmo
