// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/testapplication.h"

#include <QMouseEvent>
#include <QWidget>

namespace velmo {

namespace {

std::vector<TestApplication::WindowPress> &pressLog()
{
    static std::vector<TestApplication::WindowPress> log;
    return log;
}

// Set when a press being delivered reaches a watched window.
bool s_pressReachedWindow = false;

// Event filters run last-installed first, so this one sees a press before the window drag does.
// It marks the press as taken: if nothing after it takes the press, the window's own handler
// declines it again.
class PressWatch : public QObject
{
public:
    explicit PressWatch(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::MouseButtonPress) {
            s_pressReachedWindow = true;
            event->accept();
        }
        return false;
    }
};

} // namespace

TestApplication::TestApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

void TestApplication::watchPresses(QWidget &window)
{
    new PressWatch(window);
}

const std::vector<TestApplication::WindowPress> &TestApplication::windowPresses()
{
    return pressLog();
}

void TestApplication::forgetWindowPresses()
{
    pressLog().clear();
}

bool TestApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QApplication::notify(receiver, event);
    // A press is passed from a control to its parents within one delivery, and the outcome of
    // the last widget asked, here the window, is what the press reports afterwards.
    const bool outer = s_pressReachedWindow;
    s_pressReachedWindow = false;
    const bool handled = QApplication::notify(receiver, event);
    if (s_pressReachedWindow)
        pressLog().push_back({static_cast<QMouseEvent *>(event)->button(), event->isAccepted()});
    s_pressReachedWindow = outer;
    return handled;
}

} // namespace velmo
