// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/dialogpieces.h"

#include "dialogs/dialogports.h"
#include "elements/core/elementowner.h"
#include "elements/core/link.h"
#include "elements/core/thiconcat.h"
#include "elements/core/thiformat.h"
#include "elements/core/thihub.h"
#include "elements/core/thimultielement.h"
#include "elements/core/thivaluestore.h"
#include "mainwindow/childcontainers.h"
#include "mainwindow/expressionline.h"

namespace velmo {

namespace {

// On the done signal the piece is formatted into its store first, then appended.
enum InsertionStep {
    // The values serve as output numbers of the insertion hubs, and the last enumerator as their
    // output count: format is 0, append is 1, so insertionSteps is 2. A new step must go before
    // insertionSteps.
    format,
    append,
    insertionSteps
};

} // namespace

// Power and root each get a hub because their pieces need a formatting step; the extra and bit
// pieces need only a store.
DialogPieces::DialogPieces(ElementOwner &graph)
    : m_powerInsertion(&graph.make<THIHub>(1, insertionSteps))
    , m_rootInsertion(&graph.make<THIHub>(1, insertionSteps))
    , m_exponent(&graph.make<THIValueStore>())
    , m_base(&graph.make<THIValueStore>())
    , m_powerPiece(&graph.make<THIValueStore>())
    , m_rootOperand(&graph.make<THIValueStore>())
    , m_rootPiece(&graph.make<THIValueStore>())
    , m_extraPiece(&graph.make<THIValueStore>())
    , m_bitPiece(&graph.make<THIValueStore>())
    , m_powerFormat(&graph.make<THIFormat>("%1^%2", 2))
    , m_rootFormat(&graph.make<THIFormat>("sqrt(%1)", 1))
{ }

// Call this once: each call makes four more append steps in the graph and links them to the
// writer.
void DialogPieces::wire(ElementOwner &graph, const ChildContainers &containers,
                        ExpressionLineEntries &entries)
{
    THIMultiElement &power = *containers.powerDialog;
    // The exponent and base are only stored here. The template reads them when done runs it, so
    // both must have arrived before that signal.
    link(power.output(PowerDialogPorts::exponent), m_exponent->set);
    link(power.output(PowerDialogPorts::base), m_base->set);
    link(power.output(PowerDialogPorts::done), m_powerInsertion->input(0));
    // Argument numbers match the template's placeholders, not the order of the dialog's outputs:
    // base 2 and exponent 10 give "2^10", and swapping the two pulls would give "10^2".
    pull(m_powerFormat->argument(1), m_base->value);
    pull(m_powerFormat->argument(2), m_exponent->value);
    link(m_powerInsertion->output(format), m_powerFormat->run);
    link(m_powerFormat->result, m_powerPiece->set);
    // This append reads m_powerPiece, which the format output has just filled; in the reverse
    // order it would insert the piece of the previous use.
    link(m_powerInsertion->output(append), entries.appendStored(graph, *m_powerPiece).run);

    THIMultiElement &root = *containers.rootDialog;
    link(root.output(RootDialogPorts::number), m_rootOperand->set);
    link(root.output(RootDialogPorts::done), m_rootInsertion->input(0));
    // The root has one operand, so a stored 9 becomes "sqrt(9)".
    pull(m_rootFormat->argument(1), m_rootOperand->value);
    link(m_rootInsertion->output(format), m_rootFormat->run);
    link(m_rootFormat->result, m_rootPiece->set);
    link(m_rootInsertion->output(append), entries.appendStored(graph, *m_rootPiece).run);

    // This piece arrives ready to insert, so done runs the append step directly; the piece must be
    // stored before done arrives.
    THIMultiElement &extra = *containers.extraFunctionsDialog;
    link(extra.output(ExtraFunctionsDialogPorts::piece), m_extraPiece->set);
    link(extra.output(ExtraFunctionsDialogPorts::done),
         entries.appendStored(graph, *m_extraPiece).run);

    THIMultiElement &bits = *containers.bitOperationsDialog;
    link(bits.output(BitOperationsDialogPorts::piece), m_bitPiece->set);
    link(bits.output(BitOperationsDialogPorts::done), entries.appendStored(graph, *m_bitPiece).run);
}

} // namespace velmo
