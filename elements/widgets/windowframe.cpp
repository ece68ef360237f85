// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/windowframe.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>
#endif

namespace velmo {

namespace {

#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)

template<class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template<class Reply> ReplyPointer<Reply> owned(Reply *reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

xcb_connection_t *x11Connection()
{
    // Other platforms may answer for X11 too (offscreen does, for OpenGL), without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t *connection, std::string_view name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The few atoms asked for here, interned once for the program's one connection.
struct Atoms
{
    explicit Atoms(xcb_connection_t *connection)
        : supported(atomNamed(connection, "_NET_SUPPORTED"))
        , requestFrameExtents(atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS"))
        , frameExtents(atomNamed(connection, "_NET_FRAME_EXTENTS"))
        , motifHints(atomNamed(connection, "_MOTIF_WM_HINTS"))
        , windowType(atomNamed(connection, "_NET_WM_WINDOW_TYPE"))
        , dialogType(atomNamed(connection, "_NET_WM_WINDOW_TYPE_DIALOG"))
        , state(atomNamed(connection, "_NET_WM_STATE"))
        , stateAbove(atomNamed(connection, "_NET_WM_STATE_ABOVE"))
    { }

    xcb_atom_t supported;
    xcb_atom_t requestFrameExtents;
    xcb_atom_t frameExtents;
    xcb_atom_t motifHints;
    xcb_atom_t windowType;
    xcb_atom_t dialogType;
    xcb_atom_t state;
    xcb_atom_t stateAbove;
};

const Atoms &atoms(xcb_connection_t *connection)
{
    static const Atoms known(connection);
    return known;
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const auto reply =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the window manager running on `root` says it answers a frame request.
bool answersFrameRequests(xcb_connection_t *connection, xcb_window_t root)
{
    const Atoms &names = atoms(connection);
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, names.supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto *supported = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(supported, supported + count, names.requestFrameExtents) != supported + count;
}

// Left, right, top, bottom in device pixels as the window manager wrote them on the window.
std::optional<std::array<uint32_t, 4>> frameExtents(xcb_connection_t *connection,
                                                    xcb_window_t window)
{
    const auto reply = owned(xcb_get_property_reply(connection,
                                                    xcb_get_property(connection, 0, window,
                                                                     atoms(connection).frameExtents,
                                                                     XCB_ATOM_CARDINAL, 0, 4),
                                                    nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return std::array<uint32_t, 4> {sides[0], sides[1], sides[2], sides[3]};
}

QMarginsF logicalFrame(const std::array<uint32_t, 4> &sides, const QWindow &window)
{
    const qreal ratio = window.devicePixelRatio();
    return QMarginsF(sides[0] / ratio, sides[2] / ratio, sides[1] / ratio, sides[3] / ratio);
}

std::optional<QMarginsF> x11FrameBeforeShowing(xcb_connection_t *connection, QWindow &window)
{
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = rootOf(connection, id);
    if (root == XCB_WINDOW_NONE || !answersFrameRequests(connection, root))
        return std::nullopt;
    const Atoms &names = atoms(connection);
    // Whatever an earlier manager left on the window is not the answer to this request.
    xcb_delete_property(connection, id, names.frameExtents);
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = names.requestFrameExtents;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
    // The manager answers by writing the property: some at once, some only after half a second.
    // The events that would tell of it belong to the toolkit's queue, so the property itself is
    // read until then.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(1000);
    do {
        if (const auto sides = frameExtents(connection, id))
            return logicalFrame(*sides, window);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (Clock::now() < deadline);
    return std::nullopt;
}

// The Motif window manager hints, which every X11 window manager reads: the toolkit writes
// functions for resizing whenever it writes any, and some managers then offer maximizing too.
enum MotifHint : uint32_t {
    motifFunctions = 1,
    motifDecorations = 2,
};
enum MotifFunction : uint32_t {
    motifMove = 4,
    motifMinimize = 8,
    motifClose = 32,
};
enum MotifDecoration : uint32_t {
    motifBorder = 2,
    motifTitle = 8,
    motifMenu = 16,
    motifMinimizeBox = 32,
};

void x11SetCaptionBoxes(xcb_connection_t *connection, QWindow &window, CaptionBoxes boxes)
{
    const bool minimize = boxes == CaptionBoxes::CloseAndMinimize;
    // Flags, functions, decorations, input mode, status.
    const std::array<uint32_t, 5> hints {
        motifFunctions | motifDecorations,
        motifMove | motifClose | (minimize ? motifMinimize : 0u),
        motifBorder | motifTitle | motifMenu | (minimize ? motifMinimizeBox : 0u),
        0,
        0,
    };
    const Atoms &names = atoms(connection);
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, names.motifHints, names.motifHints,
                        32, hints.size(), hints.data());
    xcb_flush(connection);
}

void x11SetDialogType(xcb_connection_t *connection, QWindow &window)
{
    const Atoms &names = atoms(connection);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), names.windowType, XCB_ATOM_ATOM,
                        32, 1, &names.dialogType);
    xcb_flush(connection);
}

void x11SetKeptAbove(xcb_connection_t *connection, QWindow &window, bool above)
{
    const Atoms &names = atoms(connection);
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (window.isVisible()) {
        // A managed window's state is the window manager's to change, asked for by a message.
        xcb_client_message_event_t request {};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = names.state;
        request.data.data32[0] = above ? 1 : 0; // add or remove
        request.data.data32[1] = names.stateAbove;
        request.data.data32[3] = 1; // asked by the program itself
        xcb_send_event(connection, 0, rootOf(connection, id),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&request));
        xcb_flush(connection);
        return;
    }
    // A window not yet shown carries its state as a property, which the toolkit adds its own
    // states to when it shows the window; a window manager may have left a state on it when it
    // was last hidden.
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, names.state, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    std::vector<xcb_atom_t> states;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *held = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        states.assign(held, held + xcb_get_property_value_length(reply.get()) / 4);
    }
    std::erase(states, names.stateAbove);
    if (above)
        states.push_back(names.stateAbove);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, names.state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

#endif

} // namespace

QPoint centredFramePosition(QSize client, const QMarginsF &frame, QSize screen)
{
    const QSizeF outer = QSizeF(client).grownBy(frame);
    return QPoint(static_cast<int>((screen.width() - outer.width()) / 2),
                  static_cast<int>((screen.height() - outer.height()) / 2));
}

std::optional<QPoint> recentredFramePosition(QSize client, const QMarginsF &assumed,
                                             const QMarginsF &reported, QSize screen)
{
    if (qRound(assumed.left() + assumed.right()) == qRound(reported.left() + reported.right())
        && qRound(assumed.top() + assumed.bottom()) == qRound(reported.top() + reported.bottom()))
        return std::nullopt;
    return centredFramePosition(client, reported, screen);
}

std::optional<QMarginsF> reportedFrame(QWindow &window)
{
    if (!window.handle())
        return std::nullopt;
#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)
    // The toolkit's own answer rounds each side to whole logical pixels, which at a scale of 2
    // can be off by one.
    if (xcb_connection_t *connection = x11Connection()) {
        const auto sides = frameExtents(connection, static_cast<xcb_window_t>(window.winId()));
        // All four 0 is what a window manager leaves on a window it let go.
        if (!sides || *sides == std::array<uint32_t, 4> {})
            return std::nullopt;
        return logicalFrame(*sides, window);
    }
#endif
    const QMargins frame = window.frameMargins();
    if (frame.isNull())
        return std::nullopt;
    return QMarginsF(frame);
}

std::optional<QMarginsF> frameBeforeShowing(QWindow &window)
{
#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)
    if (xcb_connection_t *connection = x11Connection())
        return x11FrameBeforeShowing(connection, window);
#else
    Q_UNUSED(window);
#endif
    return std::nullopt;
}

void setDialogType(QWindow &window)
{
#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)
    if (xcb_connection_t *connection = x11Connection())
        x11SetDialogType(connection, window);
#else
    Q_UNUSED(window);
#endif
}

void setKeptAbove(QWindow &window, bool above)
{
#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)
    if (xcb_connection_t *connection = x11Connection())
        x11SetKeptAbove(connection, window, above);
#else
    Q_UNUSED(window);
    Q_UNUSED(above);
#endif
}

void setCaptionBoxes(QWindow &window, CaptionBoxes boxes)
{
#if defined(VELMO_HAS_XCB) && QT_CONFIG(xcb)
    if (xcb_connection_t *connection = x11Connection())
        x11SetCaptionBoxes(connection, window, boxes);
#else
    Q_UNUSED(window);
    Q_UNUSED(boxes);
#endif
}

} // namespace velmo
