// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/startswitch.h"

#include "elements/core/services.h"
#include "elements/core/uitext.h"

#include <cstring>

namespace velmo {

bool asksForInfoBox(int argc, const char *const *argv)
{
    // The argc test comes first, so argv[1] is read just when an argument exists. The match is
    // case-sensitive: "/IH" starts the calculator as usual.
    return argc > 1 && argv[1] && std::strcmp(argv[1], "/ih") == 0;
}

void showInfoBox()
{
    Services::messageBox().show(
        MessageOwner::None, "Velmo Studio Info",
        translatedText(QT_TRANSLATE_NOOP("velmo", "Сделано в Velmo Studio.")));
}

} // namespace velmo
