// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/windowframe.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace velmo {

namespace {

#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)
// The frame extents as the window manager set them on the window, in device pixels. Qt's own
// answer rounds each side to whole logical pixels, which at a scale of 2 can be off by one.
std::optional<QMarginsF> x11FrameExtents(xcb_connection_t *connection, QWindow &window)
{
    static const xcb_atom_t extentsAtom = [connection] {
        constexpr char name[] = "_NET_FRAME_EXTENTS";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    if (extentsAtom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, extentsAtom, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    // Left, right, top, bottom; all four 0 is what a window manager leaves on a window it let go.
    const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    if (sides[0] == 0 && sides[1] == 0 && sides[2] == 0 && sides[3] == 0)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatio();
    return QMarginsF(sides[0] / ratio, sides[2] / ratio, sides[1] / ratio, sides[3] / ratio);
}
#endif

} // namespace

std::optional<QMarginsF> reportedFrame(QWindow &window)
{
    if (!window.handle())
        return std::nullopt;
#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)
    // Other platforms may answer for X11 too (offscreen does, for OpenGL), without a connection.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && x11->connection())
            return x11FrameExtents(x11->connection(), window);
    }
#endif
    const QMargins frame = window.frameMargins();
    if (frame.isNull())
        return std::nullopt;
    return QMarginsF(frame);
}

} // namespace velmo
