#include "elements/widgets/windowdrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace velmo {

WindowDrag::WindowDrag(QWidget &form)
    : m_form(&form)
{
    form.installEventFilter(this);
}

WindowDrag::~WindowDrag()
{
    if (m_form)
        m_form->removeEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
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

bool WindowDrag::startMove(QWindow &window)
{
    return window.startSystemMove();
}

} // namespace velmo
