// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/thiarchivelistbox.h"

#include "elements/widgets/uitext.h"
#include "resources/skinlayoutqt.h"

#include <QFont>
#include <QPalette>

namespace velmo {

THIArchiveListBox::THIArchiveListBox(QWidget *frame)
    : ArchiveListView(frame)
{
    setObjectName(QStringLiteral("archiveList"));
    setAccessibleName(uiText(QT_TRANSLATE_NOOP("velmo", "Архив")));
    setGeometry(layout::toQRect(layout::kArchiveList));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    // Qt takes ownership of neither the delegate nor the model. Both belong to the
    // ArchiveListContents base, which is listed before the view so that they outlive it.
    setItemDelegate(&m_delegate);
    setModel(&m_model);
    QObject::connect(this, &ArchiveListView::buttonPressed, this,
                     [this](int button) { mousePressed.fire(TData(button)); });
}

void THIArchiveListBox::onAdd(const TData &value)
{
    m_model.add(QString::fromStdString(value.toText()));
}

void THIArchiveListBox::onList()
{
    // The row count is asked again on each pass, so the bound follows the model if a receiver of
    // `entry` changes it.
    for (int row = 0; row < m_model.rowCount(); ++row)
        entry.fire(TData(m_model.text(row).toStdString()));
}

TData THIArchiveListBox::selectedText() const
{
    const int row = selectedRow();
    // A negative row means no selection. The empty value has no "=", so a cutter given it fires
    // nothing.
    if (row < 0)
        return TData();
    return TData(m_model.text(row).toStdString());
}

} // namespace velmo
