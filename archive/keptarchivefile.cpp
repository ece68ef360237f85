// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/keptarchivefile.h"

#include "text/keptrecords.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmo {

namespace {

constexpr char kFileName[] = "archive";
constexpr char kLockName[] = "archive.lock";
// Appends beyond the limit before the file is compacted again: compacting at every equality
// would rewrite the whole file each time once it is full. The next start keeps the limit exactly.
constexpr std::size_t kAppendSlack = KeptArchiveFile::kMostKept / 10;
// How long a calculator waits for another one to finish its change.
constexpr int kLockWaitMs = 3000;

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The file's place as it is, without following a link there; nothing when nothing is there.
std::optional<struct stat> placeStatus(const QString &path, bool &failed)
{
    struct stat status = {};
    failed = false;
    if (::lstat(native(path).constData(), &status) == 0)
        return status;
    failed = errno != ENOENT;
    return std::nullopt;
}

// Writes all of `bytes` at `offset`, going on after a partial write.
bool writeAll(int file, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(file, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// The length of the file's whole lines: up to and with its last line end, 0 when there is none.
std::optional<off_t> wholeLinesLength(int file, off_t size)
{
    char chunk[4096];
    off_t end = size;
    while (end > 0) {
        const off_t start = end > off_t(sizeof chunk) ? end - off_t(sizeof chunk) : 0;
        const ssize_t got = ::pread(file, chunk, static_cast<std::size_t>(end - start), start);
        if (got != end - start)
            return std::nullopt;
        for (ssize_t i = got - 1; i >= 0; --i)
            if (chunk[i] == '\n')
                return start + i + 1;
        end = start;
    }
    return 0;
}

// The last equalities that keep within the limits, oldest first.
std::vector<std::string> newestWithinLimits(std::vector<std::string> equalities)
{
    std::size_t bytes = 0;
    std::size_t first = equalities.size();
    while (first > 0 && equalities.size() - first < KeptArchiveFile::kMostKept) {
        const std::size_t next = bytes + equalities[first - 1].size() + 1;
        if (next > KeptArchiveFile::kMostBytes)
            break;
        bytes = next;
        --first;
    }
    equalities.erase(equalities.begin(), equalities.begin() + static_cast<std::ptrdiff_t>(first));
    return equalities;
}

struct FileContents
{
    std::string bytes;
    bool readable = false;
};

// The regular file at `path`, read whole without following a link and without waiting on
// whatever else might stand there.
FileContents readRegularFile(const QString &path)
{
    FileContents contents;
    const int file =
        ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return contents;
    struct stat status = {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)
        && status.st_size < KeptArchiveFile::kLargestRead) {
        contents.bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < contents.bytes.size()) {
            const ssize_t got =
                ::read(file, contents.bytes.data() + done, contents.bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        // A file that shrank while it was read reads as what was there.
        contents.bytes.resize(done);
        contents.readable = true;
    }
    ::close(file);
    return contents;
}

} // namespace

KeptArchiveFile::KeptArchiveFile(QString folder)
    : m_folder(std::move(folder))
{ }

QString KeptArchiveFile::defaultFolder()
{
    // Named here rather than after the application, so that the place is the same whatever
    // program (a test, a benchmark) keeps the archive.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/velmo");
}

QString KeptArchiveFile::path() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(kFileName);
}

bool KeptArchiveFile::ensureFolder() const
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return false;
    // The equalities are the user's own business: the folder is closed to everyone else.
    ::chmod(native(m_folder).constData(), S_IRWXU);
    return true;
}

std::optional<QString> KeptArchiveFile::setAside() const
{
    const QString base =
        path() + QStringLiteral(".bad-") + QDate::currentDate().toString(Qt::ISODate);
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString target =
            attempt == 1 ? base : base + QLatin1Char('-') + QString::number(attempt);
        // Never onto an earlier set-aside file: that one is the user's to look at too.
        if (::renameat2(AT_FDCWD, native(path()).constData(), AT_FDCWD, native(target).constData(),
                        RENAME_NOREPLACE)
            == 0)
            return target;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return std::nullopt;
        // A file system that cannot refuse to replace: look first.
        bool failed = false;
        if (placeStatus(target, failed) || failed)
            continue;
        if (::rename(native(path()).constData(), native(target).constData()) == 0)
            return target;
        return std::nullopt;
    }
    return std::nullopt;
}

KeptArchiveFile::Loaded KeptArchiveFile::load()
{
    Loaded loaded;
    bool failed = false;
    std::optional<struct stat> status = placeStatus(path(), failed);
    if (!status && !failed)
        return loaded;

    QLockFile lock(m_folder + QLatin1Char('/') + QLatin1String(kLockName));
    // Without the lock the file is read but left as it is: another calculator is changing it.
    const bool locked = lock.tryLock(kLockWaitMs);
    status = placeStatus(path(), failed);
    if (!status && !failed)
        return loaded;

    FileContents contents;
    if (status && S_ISREG(status->st_mode) && status->st_size < kLargestRead)
        contents = readRegularFile(path());
    const keptrecords::Reading reading = keptrecords::read(contents.bytes);
    if (contents.readable && !reading.damaged()) {
        loaded.equalities = newestWithinLimits(reading.equalities);
        m_counted = loaded.equalities.size();
        m_appendedSinceCount = 0;
        if (locked && loaded.equalities.size() < reading.equalities.size())
            storeLocked(loaded.equalities);
        return loaded;
    }

    // Whatever else is there is kept for the user, under a name of its own.
    loaded.equalities = newestWithinLimits(reading.equalities);
    if (locked)
        loaded.setAside = setAside();
    if (!loaded.setAside) {
        loaded.unreadable = true;
        return loaded;
    }
    m_counted = 0;
    m_appendedSinceCount = 0;
    if (!loaded.equalities.empty())
        storeLocked(loaded.equalities);
    return loaded;
}

KeptArchiveFile::~KeptArchiveFile()
{
    if (!m_pending.empty())
        appendPending(3 * kLockWaitMs);
}

bool KeptArchiveFile::append(std::string_view equality)
{
    m_pending.emplace_back(equality);
    return appendPending(kLockWaitMs);
}

bool KeptArchiveFile::append(const std::vector<std::string> &equalities)
{
    m_pending.insert(m_pending.end(), equalities.begin(), equalities.end());
    return appendPending(kLockWaitMs);
}

bool KeptArchiveFile::appendPending(int lockWaitMs)
{
    if (!ensureFolder())
        return false;
    QLockFile lock(m_folder + QLatin1Char('/') + QLatin1String(kLockName));
    if (!lock.tryLock(lockWaitMs)) {
        // Another calculator busy with the file for so long is no failure: the equalities wait.
        // A lock that cannot even be made (no room, no permission) is one, told once.
        if (lock.error() == QLockFile::LockFailedError)
            return true;
        m_pending.clear();
        return false;
    }

    const int file =
        ::open(native(path()).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               S_IRUSR | S_IWUSR);
    if (file < 0) {
        m_pending.clear();
        return false;
    }
    struct stat status = {};
    bool stored = false;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        ::fchmod(file, S_IRUSR | S_IWUSR);
        // A record torn by a killed writer is cut off, so that it does not run into this one.
        const std::optional<off_t> whole = wholeLinesLength(file, status.st_size);
        if (whole && (*whole == status.st_size || ::ftruncate(file, *whole) == 0)) {
            std::string bytes = *whole == 0 ? std::string(keptrecords::kHeader) : std::string();
            for (const std::string &equality : m_pending)
                keptrecords::appendEncoded(bytes, equality);
            stored = writeAll(file, bytes, *whole);
            // A full disk leaves no part of a record behind.
            if (!stored)
                static_cast<void>(::ftruncate(file, *whole));
        }
    }
    stored = ::close(file) == 0 && stored;
    const std::size_t appended = std::exchange(m_pending, {}).size();
    if (!stored)
        return false;

    m_appendedSinceCount += appended;
    if (m_counted + m_appendedSinceCount > kMostKept + kAppendSlack
        || static_cast<std::size_t>(status.st_size) > kMostBytes) {
        const FileContents contents = readRegularFile(path());
        const keptrecords::Reading reading = keptrecords::read(contents.bytes);
        if (contents.readable && !reading.damaged())
            storeLocked(newestWithinLimits(reading.equalities));
    }
    return true;
}

bool KeptArchiveFile::store(const std::vector<std::string> &equalities)
{
    // What the file is to hold now supersedes what was waiting to be appended.
    m_pending.clear();
    if (!ensureFolder())
        return false;
    QLockFile lock(m_folder + QLatin1Char('/') + QLatin1String(kLockName));
    if (!lock.tryLock(kLockWaitMs))
        return false;
    return storeLocked(newestWithinLimits(equalities));
}

bool KeptArchiveFile::storeLocked(const std::vector<std::string> &equalities)
{
    // The new file replaces whatever has the name, a link included: anything but a regular file
    // is moved aside first, so that nothing is written through a link or over a folder.
    bool failed = false;
    const std::optional<struct stat> status = placeStatus(path(), failed);
    if (failed || (status && !S_ISREG(status->st_mode) && !setAside()))
        return false;

    std::string bytes(keptrecords::kHeader);
    for (const std::string &equality : equalities)
        keptrecords::appendEncoded(bytes, equality);
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size()))
            != static_cast<qint64>(bytes.size())
        || !file.commit())
        return false;
    m_counted = equalities.size();
    m_appendedSinceCount = 0;
    return true;
}

bool KeptArchiveFile::remove()
{
    m_pending.clear();
    QLockFile lock(m_folder + QLatin1Char('/') + QLatin1String(kLockName));
    const bool locked = lock.tryLock(kLockWaitMs);
    bool failed = false;
    const std::optional<struct stat> status = placeStatus(path(), failed);
    if (!status)
        return !failed;
    // A folder in the file's place is nothing this program made; a link goes, not its target.
    if (S_ISDIR(status->st_mode) || !locked)
        return false;
    return ::unlink(native(path()).constData()) == 0;
}

} // namespace velmo
