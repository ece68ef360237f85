// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's context menu: the standard line edit's items, captions and order, so that it reads
// as every other edit box does in the user's language.
#include "elements/widgets/lineedit/lineeditor.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace velmo {

namespace {

// The caption is looked up in QLineEdit's own translation context, so it has to match Qt's source
// string exactly, ampersand included, or it shows untranslated. QMenu draws what follows the tab
// in its shortcut column; it is text only and binds no key.
QString withShortcut(const char *caption, QKeySequence::StandardKey key)
{
    QString text = QLineEdit::tr(caption);
    if (!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        text += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    return text;
}

// One name serves as both the object name and the theme icon's name. A theme without that icon
// leaves the item plain.
QAction *addItem(QMenu &menu, const QString &text, const char *name, bool enabled)
{
    QAction *action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    const QIcon icon = QIcon::fromTheme(QLatin1String(name));
    if (!icon.isNull())
        action->setIcon(icon);
    action->setEnabled(enabled);
    return action;
}

// An empty text on the clipboard offers nothing to paste, as the standard line edit sees it.
bool clipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

// Which items exist and which are enabled is settled here, at the call, and does not follow later
// changes of the editor. A read-only line gets only Copy and Select All. The menu is the editor's
// child, so it goes with the editor if nobody deletes it sooner.
QMenu *LineEditor::createStandardContextMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool selected = hasSelectedText();
    if (!isReadOnly()) {
        connect(addItem(*menu, withShortcut("&Undo", QKeySequence::Undo), "edit-undo",
                        isUndoAvailable()),
                &QAction::triggered, this, &LineEditor::undo);
        connect(addItem(*menu, withShortcut("&Redo", QKeySequence::Redo), "edit-redo",
                        isRedoAvailable()),
                &QAction::triggered, this, &LineEditor::redo);
        menu->addSeparator();
        connect(addItem(*menu, withShortcut("Cu&t", QKeySequence::Cut), "edit-cut", selected),
                &QAction::triggered, this, &LineEditor::cut);
    }
    connect(addItem(*menu, withShortcut("&Copy", QKeySequence::Copy), "edit-copy", selected),
            &QAction::triggered, this, &LineEditor::copy);
    if (!isReadOnly()) {
        connect(addItem(*menu, withShortcut("&Paste", QKeySequence::Paste), "edit-paste",
                        clipboardHasText()),
                &QAction::triggered, this, &LineEditor::paste);
        // Putting an empty text in the selection's place is what deletes it, hence the item needs
        // a selection.
        connect(addItem(*menu, QLineEdit::tr("Delete"), "edit-delete", selected),
                &QAction::triggered, this, [this] { insert(QString()); });
    }
    menu->addSeparator();
    // In a text of 5 characters only a selection from 0 to 5 turns Select All off; 0 to 4 leaves
    // it on.
    const bool allSelected =
        m_model.selectionStart() == 0 && m_model.selectionEnd() == m_model.text().size();
    connect(addItem(*menu, withShortcut("Select All", QKeySequence::SelectAll), "select-all",
                    !m_model.text().isEmpty() && !allSelected),
            &QAction::triggered, this, &LineEditor::selectAll);
    return menu;
}

} // namespace velmo
