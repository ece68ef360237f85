// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmo {

// Hands UTF-8 text to the desktop clipboard as a QString, so the application object must exist
// before any call.
void QtClipboard::setText(const std::string &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (text.empty())
        clipboard->clear();
    else
        clipboard->setText(QString::fromStdString(text));
}

} // namespace velmo
