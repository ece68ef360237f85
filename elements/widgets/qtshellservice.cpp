#include "elements/widgets/qtshellservice.h"

#include <QDesktopServices>
#include <QUrl>

namespace velmo {

bool QtShellService::openUrl(const std::string &address)
{
    // Anything else (files, programs, other schemes) is not the shell's business here.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace velmo
