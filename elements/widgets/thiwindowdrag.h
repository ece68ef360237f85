#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace velmo {

/// Moves a window by its background: a press of any mouse button on the form itself, not on one
/// of its controls, hands the window to the window system's move loop, and does nothing else.
class THIWindowDrag : public QObject
{
    Q_OBJECT

public:
    /// Drags `form` by its background.
    explicit THIWindowDrag(QWidget &form);
    ~THIWindowDrag() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Starts the system move of `window`; false when the window system cannot.
    virtual bool startMove(QWindow &window);

private:
    QPointer<QWidget> m_form;
};

} // namespace velmo
