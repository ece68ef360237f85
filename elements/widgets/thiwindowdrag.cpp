#include "elements/widgets/thiwindowdrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace velmo {

THIWindowDrag::THIWindowDrag(QWidget &form)
    : m_form(&form)
{
    form.installEventFilter(this);
}

THIWindowDrag::~THIWindowDrag()
{
    if (m_form)
        m_form->removeEventFilter(this);
}

bool THIWindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != m_form
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
        return false;
    // A press that a control left unhandled also arrives here; it is still not on the background.
    const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
    if (m_form->childAt(at))
        return false;
    if (QWindow *window = m_form->windowHandle())
        startMove(*window);
    return true;
}

bool THIWindowDrag::startMove(QWindow &window)
{
    return window.startSystemMove();
}

} // namespace velmo
