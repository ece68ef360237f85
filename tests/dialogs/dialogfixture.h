// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialoggraph.h"
#include "tests/support/maingraphfixture.h"

#include <QString>

#include <string>

namespace velmo {

class PowerDialog;
class RootDialog;
class ExtraFunctionsDialog;
class BitOperationsDialog;
class BaseConversionDialog;
class AboutDialog;
class LegendDialog;

/// Where the user finds the dialog openers on the main window.
namespace openers {
constexpr QPoint kPower {145, 191};
constexpr QPoint kRoot {145, 222};
constexpr QPoint kExtraFunctions {145, 253};
constexpr QPoint kLegend {211, 160};
constexpr QPoint kBitOperations {246, 222};
} // namespace openers

/// The running main graph with its seven dialogs.
class DialogFixture : public RunningGraphFixture
{
protected:
    /// The dialog graph held by `container`.
    static DialogGraph &dialogOf(THIMultiElement *container);
    /// The same with its controls made, whether or not it has been opened yet.
    static DialogGraph &controlsOf(THIMultiElement *container);
    /// Every dialog's container, in the main graph's creation order.
    std::vector<THIMultiElement *> dialogContainers();

    // Each dialog with its controls made.
    PowerDialog &power();
    RootDialog &root();
    ExtraFunctionsDialog &extraFunctions();
    BitOperationsDialog &bitOperations();
    BaseConversionDialog &baseConversion();
    AboutDialog &about();
    LegendDialog &legend();

    /// Opens the dialog through its container and waits until it is active.
    void open(THIMultiElement *container);
    /// A key pressed and released, delivered by the window system to the active dialog window.
    void typeInDialog(THIMultiElement *container, int key);
    /// Waits until the main window is active again.
    void waitForMainWindow();
};

} // namespace velmo
