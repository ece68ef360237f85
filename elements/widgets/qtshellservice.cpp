// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtshellservice.h"

#include "elements/widgets/nosymlinkopen.h"
#include "elements/widgets/privatecopy.h"
#include "elements/widgets/shippedguide.h"

#include <QDesktopServices>
#include <QUrl>

#include <unistd.h>

#include <utility>

namespace velmo {

namespace {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The guide is opened from a private copy taken through a descriptor that reached the file
// without following any link: the desktop opener gets neither a link nor a path that could be
// swapped for one before it reads it.
bool openGuide(const QString &path)
{
    const int file = openRegularFileWithoutLinks(path);
    if (file < 0)
        return false;
    const QString copy = copyToPrivateFile(file, QStringLiteral("velmo-guide-XXXXXX.html"));
    ::close(file);
    return !copy.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(copy));
}

} // namespace

QtShellService::QtShellService()
    : QtShellService(shippedGuidePath())
{ }

QtShellService::QtShellService(QString guidePath)
    : m_guidePath(std::move(guidePath))
{ }

bool QtShellService::openUrl(const std::string &address)
{
    // Anything else (other files, programs, other schemes) is not the shell's business here: an
    // address that could be changed would otherwise open whatever it names.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    if (!m_guidePath.isEmpty() && url == QUrl::fromLocalFile(m_guidePath))
        return openGuide(m_guidePath);
    return isWebAddress(url) && QDesktopServices::openUrl(url);
}

} // namespace velmo
