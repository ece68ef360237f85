// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/accessibletree.h"

#include <QTest>
#include <QWidget>

namespace velmo {

namespace {

// Lists what a user can reach in a window in two separate ways, through the accessibility tree and
// through the keyboard, so that tests can compare them. The tree is walked depth first from the
// window's interface, and nodes with an interactive role are recorded with a path for failure
// messages. For the keyboard, one function picks the widgets that should take Tab by their
// properties, and another presses Tab and records where the focus really goes.
QString roleName(QAccessible::Role role)
{
    return QString::number(static_cast<int>(role), 16);
}

void walk(QAccessibleInterface *node, const QString &path, std::vector<AccessibleControl> &found)
{
    // The node passed in is not recorded itself, only what lies below it.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (child == nullptr)
            continue;
        // The index tells siblings of one role apart: a push button as first child of the window
        // gives "window/2b#0".
        const QString childPath = path + u'/' + roleName(child->role()) + u'#' + QString::number(i);
        if (isInteractive(child->role()))
            found.push_back({child->role(), child->text(QAccessible::Name),
                             child->text(QAccessible::Description), childPath});
        // Done for nodes of other roles too, since a plain group can hold buttons.
        walk(child, childPath, found);
    }
}

} // namespace

bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Cell:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

std::vector<AccessibleControl> interactiveControls(QWidget *window)
{
    std::vector<AccessibleControl> found;
    // A window without an interface gives an empty list, so callers should check that something
    // was found.
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (root != nullptr)
        walk(root, QStringLiteral("window"), found);
    return found;
}

std::vector<QWidget *> tabStops(QWidget *window)
{
    std::vector<QWidget *> stops;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        // The window comparison leaves out controls of child dialogs, and a widget with a focus
        // proxy hands its focus on. The result is in child order, not in Tab order.
        if (child->window() == window && child->isVisibleTo(window) && child->isEnabled()
            && (child->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !child->focusProxy())
            stops.push_back(child);
    }
    return stops;
}

std::vector<QWidget *> tabCycle(QWidget *window, QWidget *first, int limit)
{
    // The window's own focus child is followed, not the application's: under the offscreen
    // platform a second top-level window is not always made active, and Tab moves the focus
    // inside its window all the same.
    std::vector<QWidget *> reached;
    first->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < limit; ++press) {
        QWidget *now = window->focusWidget();
        // On the first round the focus is still on `first`, so coming back to it counts only after
        // a press.
        if (now == nullptr || (press > 0 && now == first))
            break;
        reached.push_back(now);
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return reached;
}

} // namespace velmo
