// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/thiarchivescrollbox.h"

#include "resources/skinlayoutqt.h"

#include <QPalette>

namespace velmo {

THIArchiveScrollBox::THIArchiveScrollBox(QWidget *host)
    : QWidget(host)
{
    setObjectName(QStringLiteral("archiveFrame"));
    setGeometry(layout::toQRect(layout::kArchiveFrame));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    // A plain child widget does not paint its own background by default; without this the black
    // set above would not show around the list.
    setAutoFillBackground(true);
}

} // namespace velmo
