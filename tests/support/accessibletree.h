// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

class QWidget;

namespace velmo {

/// One node of a window's accessibility tree that a user can act on.
struct AccessibleControl
{
    QAccessible::Role role;
    QString name;
    QString description;
    /// Where the node sits, as the roles from the window down, for failure messages.
    QString path;
};

/// True for the roles a screen reader announces as something to act on.
bool isInteractive(QAccessible::Role role);

/// Every interactive node under `window`'s accessible interface, walked in child order.
std::vector<AccessibleControl> interactiveControls(QWidget *window);

/// The controls of `window` that the Tab key is meant to reach: visible and enabled children
/// whose focus policy takes Tab.
std::vector<QWidget *> tabStops(QWidget *window);

/// The controls reached by pressing Tab in `window`, starting from `first` (given the focus), until
/// the focus comes back to `first`; at most `limit` presses.
std::vector<QWidget *> tabCycle(QWidget *window, QWidget *first, int limit = 200);

} // namespace velmo
