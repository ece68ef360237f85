// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thiwindowdrag.h"

#include "elements/widgets/windowsystem.h"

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
    if (watched != m_form)
        return false;
    if (m_following != Qt::NoButton)
        return follow(*event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    // A press that a control left unhandled also arrives here; it is still not on the background.
    const auto &press = static_cast<const QMouseEvent &>(*event);
    if (m_form->childAt(press.position().toPoint()))
        return false;
    // A Wayland client cannot place its own window, and the compositor ends its move when the
    // button that started it comes up, whichever that is.
    if (press.button() == Qt::LeftButton || systemMovesEveryButton()) {
        if (QWindow *window = m_form->windowHandle())
            startMove(*window);
    } else {
        m_following = press.button();
        m_grip = press.globalPosition().toPoint() - m_form->pos();
    }
    return true;
}

bool THIWindowDrag::follow(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseMove: {
        const auto &move = static_cast<const QMouseEvent &>(event);
        if (move.buttons() & m_following)
            m_form->move(move.globalPosition().toPoint() - m_grip);
        else
            m_following = Qt::NoButton; // the release went elsewhere
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent &>(event).button() == m_following)
            m_following = Qt::NoButton;
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

bool THIWindowDrag::systemMovesEveryButton() const
{
    return runsOnWayland();
}

bool THIWindowDrag::startMove(QWindow &window)
{
    return window.startSystemMove();
}

} // namespace velmo
