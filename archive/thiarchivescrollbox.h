// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace velmo {

/// The panel's frame on the main window: a black box that holds the list.
class THIArchiveScrollBox : public QWidget
{
public:
    /// The frame, made as a child of `host` (the main window's client area).
    explicit THIArchiveScrollBox(QWidget *host);
};

} // namespace velmo
