// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/platformchoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

#ifdef VELMO_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace velmo {

namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

// True just when choosePlatform wrote the variable itself, so that forgetPlatformChoice leaves a
// value set by the user in place.
bool s_chosen = false;

bool namesPlatform(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        // strcmp wants the whole argument, so a longer option that begins with the same letters
        // does not count as naming a platform.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

// Connecting is the only sure test: DISPLAY may name a server that is gone or refuses us.
bool xServerAnswers()
{
#ifdef VELMO_HAS_XCB
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when the connection failed, and that object too has to be
    // released here, after its error state has been read.
    xcb_disconnect(connection);
    return answers;
#else
    return false;
#endif
}

} // namespace

void choosePlatform(int argc, const char *const *argv)
{
    if (!qEnvironmentVariableIsEmpty(kPlatformVariable) || namesPlatform(argc, argv))
        return;
    if (xServerAnswers()) {
        qputenv(kPlatformVariable, "xcb");
        s_chosen = true;
    }
}

void forgetPlatformChoice()
{
    if (s_chosen)
        qunsetenv(kPlatformVariable);
    s_chosen = false;
}

} // namespace velmo
