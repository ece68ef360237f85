// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thicombobox.h"

#include "elements/widgets/sharpfont.h"
#include "elements/widgets/thiboxdrawmanager.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace velmo {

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
