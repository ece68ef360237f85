// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/nosymlinkopen.h"

#include <QDir>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmo {

// Walks down one folder at a time, because O_NOFOLLOW guards only the last name of a path. For
// "/a/b/c" the loop opens a and b, and c is opened after it.
int openRegularFileWithoutLinks(const QString &path)
{
    // Paths with ".", doubled slashes or a trailing slash differ from their cleaned form and are
    // refused.
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path)
        return -1;
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (names.isEmpty() || names.contains(QStringLiteral("..")))
        return -1;
    int folder = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (qsizetype i = 0; folder >= 0 && i + 1 < names.size(); ++i) {
        const int next = ::openat(folder, QFile::encodeName(names.at(i)).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
    }
    // A failed step ends the loop with its parent already closed.
    if (folder < 0)
        return -1;
    // Non-blocking, so that a pipe put in the file's place cannot hold the program up.
    const int file = ::openat(folder, QFile::encodeName(names.last()).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    ::close(folder);
    struct stat status = {};
    // The type is read from the descriptor, so it describes the very file returned.
    if (file >= 0 && (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(file);
        return -1;
    }
    return file;
}

} // namespace velmo
