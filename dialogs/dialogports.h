// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ports of the seven dialogs' containers, for the main graph and each dialog's graph alike.
// Every dialog container has the open input and three output slots; a dialog that builds a piece
// for the expression line sends its pieces first and then its done signal. Slots a dialog never
// raises are named `unused…` so that the counts stay three.

namespace velmo {

/// What every dialog container takes.
struct DialogPorts
{
    enum Input {
        open, ///< shows the dialog; invoked with no value
        inputCount
    };
    enum Data {
        dataCount
    };
};

/// The power dialog: exponent and base texts, then done.
struct PowerDialogPorts : DialogPorts
{
    enum Output {
        exponent,
        base,
        done,
        outputCount
    };
};

/// The root dialog: the operand text, then done.
struct RootDialogPorts : DialogPorts
{
    enum Output {
        unused0,
        number,
        done,
        outputCount
    };
};

/// The extra functions and bit operations dialogs: the finished piece, then done.
struct PieceDialogPorts : DialogPorts
{
    enum Output {
        piece,
        done,
        unused2,
        outputCount
    };
};

using ExtraFunctionsDialogPorts = PieceDialogPorts;
using BitOperationsDialogPorts = PieceDialogPorts;

/// The about, legend and base conversion dialogs send nothing back.
struct SilentDialogPorts : DialogPorts
{
    enum Output {
        unused0,
        unused1,
        unused2,
        outputCount
    };
};

using AboutDialogPorts = SilentDialogPorts;
using LegendDialogPorts = SilentDialogPorts;
using BaseConversionDialogPorts = SilentDialogPorts;

} // namespace velmo
