// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;
class QWindow;

namespace velmo {

/// Moves a window by its background: a press of any mouse button on the form itself, not on one
/// of its controls, moves the window and does nothing else. The left button hands the window to
/// the window system's move loop. X window managers end that loop only when the left button
/// comes up, so there the other buttons move the window themselves, following the pointer until
/// released; on Wayland, where a window cannot move itself, every button starts the system move.
class THIWindowDrag : public QObject
{
    Q_OBJECT

public:
    /// Drags `form` by its background.
    explicit THIWindowDrag(QWidget &form);
    ~THIWindowDrag() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// True where every button starts the system move (Wayland), false where only the left one
    /// does (X11).
    virtual bool systemMovesEveryButton() const;
    /// Starts the system move of `window`; false when the window system cannot.
    virtual bool startMove(QWindow &window);

private:
    bool follow(const QEvent &event);

    QPointer<QWidget> m_form;
    Qt::MouseButton m_following = Qt::NoButton; ///< the button held for a drag of our own
    QPoint m_grip;                              ///< the pointer's place relative to the window
};

} // namespace velmo
