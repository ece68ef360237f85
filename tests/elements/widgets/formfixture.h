// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/services.h"
#include "elements/core/startuplist.h"
#include "tests/support/fixedscreen.h"
#include "tests/support/installedservice.h"
#include "tests/support/opengate.h"

#include <gtest/gtest.h>

namespace velmo {

/// A 1024×768 screen, the event gate open, and no start action left over for the next test.
class FormFixture : public testing::Test
{
protected:
    FormFixture() { StartupList::clear(); }
    ~FormFixture() override { StartupList::clear(); }

    FixedScreen m_screen {1024, 768};
    InstalledService<ScreenService> m_installed {&Services::setScreen, &m_screen};
    OpenGate m_gate;
};

} // namespace velmo
