// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thicombobox.h"

#include "elements/widgets/sharpfont.h"
#include "elements/widgets/thiboxdrawmanager.h"
#include "elements/widgets/thimainform.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace velmo {

namespace {

bool isEnterOrEscape(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

THIComboBox::THIComboBox(QWidget *parent, const QRect &geometry, const QStringList &items,
                         const THIBoxDrawManager &painter)
    : QComboBox(parent)
    , m_painter(painter)
{
    setGeometry(geometry);
    setEditable(false);
    addItems(items);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this,
            [this](int index) { chosen.fire(TData(itemText(index).toStdString())); });
}

void THIComboBox::prepare()
{
    // The face and the list view cost start-up time; nobody sees them before the box is shown.
    if (m_prepared)
        return;
    m_prepared = true;
    setFont(sharpFont(QStringLiteral("MS Sans Serif"), 13));
    setItemDelegate(m_painter.makeDelegate(this));
    // The drop-down list is a window of its own; a screen reader names it after the box.
    view()->setAccessibleName(accessibleName());
    // Its keys go to that window, not to the form's; watched after the list's own handling was
    // installed, so they are seen first.
    view()->installEventFilter(this);
}

bool THIComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && view()->isVisible()) {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The list would take Enter and Escape here already; they are handled with the key
            // press instead, together with the form.
            if (isEnterOrEscape(static_cast<QKeyEvent *>(event)->key())) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (listKeyPressed(*static_cast<QKeyEvent *>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

bool THIComboBox::listKeyPressed(const QKeyEvent &key)
{
    auto *form = qobject_cast<THIMainForm *>(window());
    if (!isEnterOrEscape(key.key())) {
        // The form first, then the list moves its highlight as usual.
        if (form)
            form->handKeyDown(key);
        return false;
    }
    // Enter chooses the highlighted item before the form runs its action with it chosen.
    const QModelIndex highlighted = view()->currentIndex();
    const bool choose = key.key() != Qt::Key_Escape && highlighted.isValid();
    hidePopup();
    if (choose) {
        setCurrentIndex(highlighted.row());
        Q_EMIT activated(highlighted.row());
        Q_EMIT textActivated(itemText(highlighted.row()));
    }
    if (form)
        form->handKeyDown(key);
    return true;
}

void THIComboBox::showEvent(QShowEvent *event)
{
    prepare();
    QComboBox::showEvent(event);
}

void THIComboBox::setAccessibleNames(const QString &name)
{
    setAccessibleName(name);
    if (m_prepared)
        view()->setAccessibleName(name);
}

void THIComboBox::showPopup()
{
    prepare();
    QComboBox::showPopup();
    // Some styles lay the list over the box, hiding what it shows; the list drops below it.
    QWidget *popup = view()->window();
    const QPoint below = mapToGlobal(QPoint(0, height()));
    if (popup->pos().y() < below.y())
        popup->move(below.x(), below.y());
}

void THIComboBox::paintEvent(QPaintEvent *)
{
    // The frame and the arrow come from the style; the field's content from the item painter.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    THIBoxDrawManager::Item item;
    item.rect = field;
    item.selectionField = true;
    if (currentIndex() < 0) {
        painter.fillRect(field, palette().color(QPalette::Base));
        return;
    }
    item.text = currentText();
    item.selected = hasFocus();
    m_painter.paint(painter, item, font(), palette());
}

} // namespace velmo
