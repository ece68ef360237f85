#include "archive/thiarchivescrollbox.h"

#include <QPalette>
#include <QWidget>

namespace velmo {

THIArchiveScrollBox::THIArchiveScrollBox(QWidget *host)
    : m_frame(new QWidget(host))
{
    m_frame->setObjectName(QStringLiteral("archiveFrame"));
    m_frame->setGeometry(10, 55, 278, 74);
    QPalette palette = m_frame->palette();
    palette.setColor(QPalette::Window, Qt::black);
    m_frame->setPalette(palette);
    m_frame->setAutoFillBackground(true);
}

THIArchiveScrollBox::~THIArchiveScrollBox()
{
    delete m_frame.data();
}

} // namespace velmo
