// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtpopupmenu.h"

#include "elements/widgets/popupmenustyle.h"
#include "elements/widgets/uitext.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QWindow>

namespace velmo {

namespace {

QString actionText(const std::string &caption)
{
    // The menu shows the caption in the run's language and answers with the caption as given,
    // so a choice is matched the same way in every language. A menu reads "&" as the mark of a
    // keyboard mnemonic; doubled, it stands for itself.
    return uiText(caption.c_str()).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void addItems(QMenu *menu, const std::vector<MenuItem> &items, int &nextIndex)
{
    for (const MenuItem &item : items) {
        if (item.children.empty()) {
            QAction *action = menu->addAction(actionText(item.caption));
            action->setData(nextIndex++);
            action->setCheckable(item.checkable);
            action->setChecked(item.checked);
            continue;
        }
        QMenu *submenu = menu->addMenu(actionText(item.caption));
        addItems(submenu, item.children, nextIndex);
    }
}

// The command item with choice index `index`, counting depth first; null when there is none.
const MenuItem *commandAt(const std::vector<MenuItem> &items, int &index)
{
    for (const MenuItem &item : items) {
        if (!item.children.empty()) {
            if (const MenuItem *found = commandAt(item.children, index))
                return found;
            continue;
        }
        if (index-- == 0)
            return &item;
    }
    return nullptr;
}

QWidget *ownerWindow()
{
    if (QWidget *underPointer = QApplication::widgetAt(QCursor::pos()))
        return underPointer->window();
    return QApplication::activeWindow();
}

} // namespace

QtPopupMenu::QtPopupMenu()
    : m_style(std::make_unique<PopupMenuStyle>())
{ }

QtPopupMenu::~QtPopupMenu() = default;

std::optional<MenuChoice> QtPopupMenu::popupAtPointer(const std::vector<MenuItem> &items)
{
    QWidget *owner = ownerWindow();
    if (owner) {
        owner->raise();
        owner->activateWindow();
    }
    const std::unique_ptr<QMenu> menu = createMenu(items);
    // The menu and its submenus belong to the window they open over. Left to the toolkit the
    // menu would name a hidden window of the toolkit's own, and a submenu the menu, and window
    // managers reject either.
    if (owner && owner->windowHandle()) {
        QList<QMenu *> menus = menu->findChildren<QMenu *>();
        menus.append(menu.get());
        for (QMenu *each : menus) {
            each->winId();
            each->windowHandle()->setTransientParent(owner->windowHandle());
        }
    }
    return choiceFor(items, menu->exec(QCursor::pos()));
}

std::unique_ptr<QMenu> QtPopupMenu::createMenu(const std::vector<MenuItem> &items) const
{
    auto menu = std::make_unique<QMenu>();
    int nextIndex = 0;
    addItems(menu.get(), items, nextIndex);
    m_style->applyTo(menu.get());
    return menu;
}

std::optional<MenuChoice> QtPopupMenu::choiceFor(const std::vector<MenuItem> &items,
                                                 const QAction *action)
{
    if (action == nullptr || action->menu() != nullptr)
        return std::nullopt;
    bool isIndex = false;
    const int index = action->data().toInt(&isIndex);
    if (!isIndex)
        return std::nullopt;
    int rest = index;
    const MenuItem *item = commandAt(items, rest);
    if (item == nullptr)
        return std::nullopt;
    return MenuChoice {item->caption, index};
}

} // namespace velmo
