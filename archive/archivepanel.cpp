// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archivepanel.h"

#include "archive/archiveports.h"
#include "archive/thiarchivelistbox.h"
#include "archive/thiarchivescrollbox.h"
#include "archive/thiequalitycutter.h"
#include "elements/core/link.h"
#include "elements/core/thicase.h"
#include "elements/core/thiclipboard.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thihub.h"
#include "elements/core/thipopupmenu.h"
#include "elements/core/uitext.h"

#include <memory>

namespace velmo {

namespace {

// Builds the archive panel by creating its elements and linking them; once the constructor has
// run, the links do the work. Requests from outside enter through the ports and go to the list,
// while entries, cut sides and the cleared notice leave through them. A right press opens the
// popup, whose chosen caption passes through a dispatcher to one matcher per item, and the matcher
// that recognises it starts that item's action. Captions are thus also the keys of the dispatch,
// so they must differ from one another, even between the two submenus.
const char *const kInsertLeft = QT_TRANSLATE_NOOP("velmo", "левую часть(без знака \"=\")");
const char *const kInsertRight = QT_TRANSLATE_NOOP("velmo", "правую часть(без знака \"=\")");
const char *const kCopyLeft = QT_TRANSLATE_NOOP("velmo", "левую часть");
const char *const kCopyRight = QT_TRANSLATE_NOOP("velmo", "правую часть");
const char *const kCopyWhole = QT_TRANSLATE_NOOP("velmo", "всё равенство");
const char *const kClear = QT_TRANSLATE_NOOP("velmo", "Очистить архив");

std::vector<MenuItem> archiveMenu()
{
    // The menu and the matchers use the same constants, so a reworded caption still finds its
    // action. The submenu titles have no matcher. QT_TRANSLATE_NOOP only marks a text for
    // translation and leaves it as written.
    return {
        {QT_TRANSLATE_NOOP("velmo", "Вставить в строку примера"),
         {{kInsertLeft, {}}, {kInsertRight, {}}}},
        {QT_TRANSLATE_NOOP("velmo", "Копировать в буфер обмена"),
         {{kCopyLeft, {}}, {kCopyRight, {}}, {kCopyWhole, {}}}},
        {kClear, {}},
    };
}

// The popup's items, in the order the dispatcher offers the chosen caption to their matchers.
enum MenuStep {
    // These values number the dispatcher's outputs from 0, and menuSteps, being last, is their
    // count. A new item goes before it and needs a matcher and a link of its own.
    insertLeftStep,
    insertRightStep,
    copyLeftStep,
    copyRightStep,
    copyWholeStep,
    clearStep,
    menuSteps
};
enum ClearingStep {
    // The list is emptied on the output before the one that reports it.
    emptyList,
    tellCleared,
    clearingSteps
};

} // namespace

ArchivePanel::ArchivePanel(THIMultiElement &container, QWidget *host)
    : TClassMultiBase(container)
{
    auto &box = make<THIArchiveScrollBox>(host);
    // The list box is given the scroll box as its host, so the scroll box has to be made first.
    auto &list = make<THIArchiveListBox>(&box);
    auto &ports = makeInterface();
    auto &menu = make<THIPopupMenu>(archiveMenu());
    auto &clipboard = make<THIClipboard>();
    // 1 is the right button in the numbering of ArchiveListView::buttonPressed.
    auto &rightButton = make<THICase>(TData(1));
    auto &dispatch = make<THIHub>(1, menuSteps);
    auto &insertLeftItem = make<THICase>(TData(kInsertLeft));
    auto &insertRightItem = make<THICase>(TData(kInsertRight));
    auto &copyLeftItem = make<THICase>(TData(kCopyLeft));
    auto &copyRightItem = make<THICase>(TData(kCopyRight));
    auto &copyWholeItem = make<THICase>(TData(kCopyWhole));
    auto &clearItem = make<THICase>(TData(kClear));
    // Inserting and copying have separate cutters because a cutter's result is linked to one
    // destination. A shared one would send a copied side to the example line's port as well.
    auto &insertLeft = make<THIEqualityCutter>(EqualitySide::Left);
    auto &insertRight = make<THIEqualityCutter>(EqualitySide::Right);
    auto &copyLeft = make<THIEqualityCutter>(EqualitySide::Left);
    auto &copyRight = make<THIEqualityCutter>(EqualitySide::Right);
    auto &wholeEntry = make<THIConstant>();
    auto &noSelection = make<THICase>(TData());
    // Two inputs, one for the request from outside and one for the menu item, lead to the same
    // pair of steps.
    auto &clearing = make<THIHub>(2, clearingSteps);
    m_list = &list;

    link(ports.received(ArchivePorts::add), list.add);
    link(ports.received(ArchivePorts::list), list.list);
    link(list.entry, ports.send(ArchivePorts::entry));
    // Either clear item empties the list and says so, for the kept file.
    link(ports.received(ArchivePorts::clear), clearing.input(0));
    link(clearing.output(emptyList), list.clear);
    link(clearing.output(tellCleared), ports.send(ArchivePorts::cleared));

    // The popup opens on the right button's press and acts on the entry selected then.
    link(list.mousePressed, rightButton.check);
    link(rightButton.matched, menu.popup);
    link(menu.chosen, dispatch.input(0));
    link(dispatch.output(insertLeftStep), insertLeftItem.check);
    link(dispatch.output(insertRightStep), insertRightItem.check);
    link(dispatch.output(copyLeftStep), copyLeftItem.check);
    link(dispatch.output(copyRightStep), copyRightItem.check);
    link(dispatch.output(copyWholeStep), copyWholeItem.check);
    link(dispatch.output(clearStep), clearItem.check);

    link(insertLeftItem.matched, insertLeft.run);
    // The match only starts the cutter; the text comes from the list's selection through this
    // pull, so the menu need not carry the entry along.
    pull(insertLeft.entry, list.selectedEntry);
    link(insertLeft.result, ports.send(ArchivePorts::leftSide));

    link(insertRightItem.matched, insertRight.run);
    pull(insertRight.entry, list.selectedEntry);
    link(insertRight.result, ports.send(ArchivePorts::rightSide));

    link(copyLeftItem.matched, copyLeft.run);
    pull(copyLeft.entry, list.selectedEntry);
    link(copyLeft.result, clipboard.put);

    link(copyRightItem.matched, copyRight.run);
    pull(copyRight.entry, list.selectedEntry);
    link(copyRight.result, clipboard.put);

    // With no entry selected the clipboard keeps what the user had put there: emptying it
    // would destroy that text for nothing.
    link(copyWholeItem.matched, wholeEntry.run);
    // The whole entry needs no cutting, so a constant element fetches it and passes it on to the
    // check for a missing selection.
    pull(wholeEntry.source, list.selectedEntry);
    link(wholeEntry.result, noSelection.check);
    link(noSelection.unmatched, clipboard.put);

    // Joining the second input makes the menu item report the clearing outside just as a request
    // through the port does.
    link(clearItem.matched, clearing.input(1));
}

THIMultiElement::ChildFactory ArchivePanel::factory(QWidget *host)
{
    // The host pointer is captured by value and used when the factory is called, so the widget
    // must still exist then. The container is supplied by the caller, and each call builds a new
    // panel.
    return [host](THIMultiElement &container) {
        return std::make_unique<ArchivePanel>(container, host);
    };
}

} // namespace velmo
