// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <vector>

class QWidget;

namespace velmo {

/// The tests' application object. It can watch a window for mouse presses that reach the window
/// itself, on its background or passed on by a control that left them unhandled, and notes for
/// each whether the window took it. The window's own press handling declines every press, so a
/// press taken there is one that its window drag started a move with.
class TestApplication : public QApplication
{
public:
    /// A press that reached the watched window.
    struct WindowPress
    {
        Qt::MouseButton button = Qt::NoButton;
        bool taken = false;
    };

    TestApplication(int &argc, char **argv);

    /// Watches `window` from now on, for as long as it lives. Call after the window's own event
    /// filters are installed, so that the watch sees each press before them.
    static void watchPresses(QWidget &window);
    /// The presses noted since the last `forgetWindowPresses()`, oldest first.
    static const std::vector<WindowPress> &windowPresses();
    static void forgetWindowPresses();

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace velmo
