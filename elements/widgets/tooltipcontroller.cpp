// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/tooltipcontroller.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>

namespace velmo {

namespace {

// The tip sits below the pointer, clear of a standard cursor.
constexpr QPoint kOffsetFromPointer {0, 20};

} // namespace

ToolTipController *ToolTipController::attach(QWidget *control, const QString &hint)
{
    if (!control || hint.isEmpty())
        return nullptr;
    // The tooltip is our own window, not QWidget::toolTip, so assistive technology is told the
    // hint here.
    control->setAccessibleDescription(hint);
    return new ToolTipController(control, hint);
}

ToolTipController *ToolTipController::of(const QWidget *control)
{
    return control ? control->findChild<ToolTipController *>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

ToolTipController::ToolTipController(QWidget *control, const QString &hint)
    : QObject(control)
    , m_control(control)
    , m_hint(hint)
{
    // Hover moves arrive without turning on the control's own mouse tracking.
    control->setAttribute(Qt::WA_Hover);
    control->installEventFilter(this);
}

bool ToolTipController::isShowing() const
{
    return m_tip && m_tip->isVisible();
}

bool ToolTipController::eventFilter(QObject *watched, QEvent *event)
{
    // A press anywhere in the program, on the control or not, ends the tip; after one on the
    // control the tip waits for the pointer to leave it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_control) {
            hideTip();
            m_quiet = true;
        } else if (isShowing()) {
            hideTip();
        }
        return false;
    }
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::Enter: {
        const auto *enter = dynamic_cast<const QEnterEvent *>(event);
        pointerRests(enter ? enter->globalPosition().toPoint() : QCursor::pos());
        break;
    }
    case QEvent::HoverMove:
        pointerRests(
            m_control->mapToGlobal(static_cast<QHoverEvent *>(event)->position().toPoint()));
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        hideTip();
        m_quiet = false;
        break;
    default:
        break;
    }
    return false;
}

void ToolTipController::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_delay.timerId()) {
        m_delay.stop();
        showTip();
    } else if (event->timerId() == m_shown.timerId()) {
        hideTip();
        m_quiet = true;
    }
}

void ToolTipController::pointerRests(QPoint globalPosition)
{
    if (m_quiet || isShowing())
        return;
    m_pointer = globalPosition;
    m_delay.start(kInitialDelay, this);
}

void ToolTipController::showTip()
{
    QLabel *tip = m_tip ? m_tip.data() : makeTipWindow();
    tip->setText(m_hint);
    tip->adjustSize();
    QPoint at = m_pointer + kOffsetFromPointer;
    if (const QScreen *screen = QGuiApplication::screenAt(m_pointer)) {
        const QRect area = screen->availableGeometry();
        at.setX(qBound(area.left(), at.x(), area.right() - tip->width() + 1));
        at.setY(qBound(area.top(), at.y(), area.bottom() - tip->height() + 1));
    }
    tip->move(at);
    tip->show();
    m_shown.start(kShowTime, this);
    // Presses meant for other controls pass through the tip window, and end it on their way.
    qApp->installEventFilter(this);
}

void ToolTipController::hideTip()
{
    m_delay.stop();
    m_shown.stop();
    qApp->removeEventFilter(this);
    if (m_tip)
        m_tip->hide();
}

QLabel *ToolTipController::makeTipWindow()
{
    // Owned by the control, so it goes when the control goes. Clicks pass through the tip to the
    // window under it. It is asked to stay on top, as X11 keeps every tooltip anyway: a tooltip
    // window asked for less is made anew when shown again, and the new one takes clicks.
    m_tip = new QLabel(m_control,
                       Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::WindowTransparentForInput);
    m_tip->setAttribute(Qt::WA_ShowWithoutActivating);
    m_tip->setTextFormat(Qt::PlainText); // "&" is shown as is
    m_tip->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_tip->setMargin(0);
    m_tip->setIndent(0);
    m_tip->setContentsMargins(0, 0, 0, 0);
    m_tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_tip->setLineWidth(1);
    QPalette colours = m_tip->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    m_tip->setPalette(colours);
    m_tip->setAutoFillBackground(true);
    return m_tip;
}

} // namespace velmo
