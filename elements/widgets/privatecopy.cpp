// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/privatecopy.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>

namespace velmo {

namespace {

// The copy of the last call: whoever it was opened for has had it since.
QString &previousCopy()
{
    static QString path;
    return path;
}

} // namespace

QString copyToPrivateFile(int file, const QString &templateName)
{
    if (!previousCopy().isEmpty())
        QFile::remove(std::exchange(previousCopy(), QString()));
    // The runtime folder is the user's own (Qt checks that it is and that only the user may enter
    // it); the copy itself is created anew, exclusively, readable and writable by the user only.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || file < 0)
        return QString();
    QFile source;
    if (::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK) != 0
        || !source.open(file, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return QString();
    QTemporaryFile copy(QDir(folder).filePath(templateName));
    copy.setAutoRemove(false);
    if (!copy.open())
        return QString();
    bool copied = copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    while (copied && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        copied = !chunk.isEmpty() && copy.write(chunk) == chunk.size();
    }
    copied = copied && copy.flush();
    if (!copied) {
        copy.remove();
        return QString();
    }
    previousCopy() = copy.fileName();
    return copy.fileName();
}

} // namespace velmo
