// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtshellservice.h"

#include "elements/widgets/shippedguide.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace velmo {

namespace {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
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
    const bool guide = !m_guidePath.isEmpty() && url == QUrl::fromLocalFile(m_guidePath)
        && QFileInfo(m_guidePath).isFile();
    if (!guide && !isWebAddress(url))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace velmo
