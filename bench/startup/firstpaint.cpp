// SPDX-License-Identifier: GPL-3.0-or-later
// first-paint COMMAND [ARGS...]: starts COMMAND and prints, in milliseconds after it was started,
// when its first top-level window was mapped and when something was first drawn into it, as
// "pid=P map_ms=M paint_ms=T". The X server tells both (map notification on the root window, a
// Damage report on the new window), so the program under test is measured as it is shipped.
// Stays its parent until it exits; the caller ends it when it has read the line.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // a window may vanish between its event and our question about it
}

bool isTopLevelWindow(Display *display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.width > 1
        && attributes.height > 1 && attributes.c_class == InputOutput;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: first-paint COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("first-paint: needs an X display with the Damage extension\n", stderr);
        return 2;
    }
    int major = 0;
    int minor = 0;
    XDamageQueryVersion(display, &major, &minor);
    XSetErrorHandler(ignoreXErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    Window mapped = 0;
    double mapMs = -1;
    double paintMs = -1;
    bool reported = false;
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            break;
        const bool timedOut =
            nowMs() - start > 30000 || (mapMs >= 0 && nowMs() - start - mapMs > 5000);
        if (!reported && (paintMs >= 0 || timedOut)) {
            std::printf("pid=%d map_ms=%.1f paint_ms=%.1f\n", int(child), mapMs, paintMs);
            std::fflush(stdout);
            reported = true;
            XSelectInput(display, root, NoEventMask);
            if (mapMs < 0)
                kill(child, SIGTERM);
        }
        pollfd connection {ConnectionNumber(display), POLLIN, 0};
        if (XPending(display) == 0)
            poll(&connection, 1, reported ? 100 : 5);
        while (XPending(display) != 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (reported)
                continue;
            const double at = nowMs() - start;
            if (event.type == CreateNotify && event.xcreatewindow.parent == root
                && !event.xcreatewindow.override_redirect) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            } else if (event.type == MapNotify && event.xmap.event == root && mapped == 0
                       && !event.xmap.override_redirect
                       && isTopLevelWindow(display, event.xmap.window)) {
                mapped = event.xmap.window;
                mapMs = at;
            } else if (event.type == damageEvent + XDamageNotify && mapped != 0 && paintMs < 0
                       && reinterpret_cast<XDamageNotifyEvent &>(event).drawable == mapped) {
                paintMs = at;
            }
        }
    }
    if (!reported)
        std::printf("pid=%d map_ms=%.1f paint_ms=%.1f exited\n", int(child), mapMs, paintMs);
    XCloseDisplay(display);
    return 0;
}
