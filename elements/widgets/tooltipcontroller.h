// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

namespace velmo {

/// The hint of one control: shown in a tooltip window of its own once the pointer has rested on
/// the control for half a second, hidden after five seconds, when the pointer leaves or when a
/// mouse button is pressed. The control sees every mouse event as before.
class ToolTipController : public QObject
{
    Q_OBJECT

public:
    /// Delay before showing, in milliseconds.
    static constexpr int kInitialDelay = 500;
    /// Time shown, in milliseconds.
    static constexpr int kShowTime = 5000;

    /// Gives `control` the tooltip `hint`, also as its accessible description; an empty hint gives
    /// it none (and null is returned).
    /// The controller lives as long as the control.
    static ToolTipController *attach(QWidget *control, const QString &hint);
    /// The tooltip of `control`, or null when it has none.
    static ToolTipController *of(const QWidget *control);

    /// The text shown.
    const QString &hint() const { return m_hint; }
    /// True while the tooltip window is on screen.
    bool isShowing() const;
    /// The tooltip window once it has been shown, else null.
    QLabel *tipWindow() const { return m_tip; }
    /// Runs while the pointer rests before the tooltip shows.
    const QBasicTimer &delayTimer() const { return m_delay; }
    /// Runs while the tooltip is shown.
    const QBasicTimer &showTimer() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    ToolTipController(QWidget *control, const QString &hint);

    void pointerRests(QPoint globalPosition);
    void showTip();
    void hideTip();
    QLabel *makeTipWindow();

    QWidget *m_control;
    QString m_hint;
    QBasicTimer m_delay;
    QBasicTimer m_shown;
    QPointer<QLabel> m_tip;
    QPoint m_pointer;
    // After a click or after the time shown, the tip waits for the pointer to leave.
    bool m_quiet = false;
};

} // namespace velmo
