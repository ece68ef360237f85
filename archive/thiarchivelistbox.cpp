#include "archive/thiarchivelistbox.h"

#include "archive/archivelistview.h"

#include <QFont>
#include <QPalette>

namespace velmo {

THIArchiveListBox::THIArchiveListBox(QWidget *frame)
    : m_view(new ArchiveListView(frame))
{
    m_view->setObjectName(QStringLiteral("archiveList"));
    m_view->setGeometry(0, 0, 275, 70);
    m_view->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_view->setPalette(palette);
    m_view->setItemDelegate(&m_delegate);
    m_view->setModel(&m_model);
    QObject::connect(m_view, &ArchiveListView::buttonPressed, m_view,
                     [this](int button) { mousePressed.fire(TData(button)); });
}

THIArchiveListBox::~THIArchiveListBox()
{
    delete m_view.data();
}

ArchiveListView *THIArchiveListBox::view() const
{
    return m_view;
}

void THIArchiveListBox::onAdd(const TData &value)
{
    m_model.add(QString::fromStdString(value.toText()));
}

TData THIArchiveListBox::selectedText() const
{
    const int row = m_view ? m_view->selectedRow() : -1;
    if (row < 0)
        return TData();
    return TData(m_model.text(row).toStdString());
}

} // namespace velmo
