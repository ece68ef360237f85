// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/evaluationflow.h"

#include "archive/archiveports.h"
#include "elements/core/elementowner.h"
#include "elements/core/link.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thiformat.h"
#include "elements/core/thihub.h"
#include "elements/core/thimultielement.h"
#include "elements/core/thivaluestore.h"
#include "elements/mathparse/thimathparse.h"
#include "elements/widgets/thiedit.h"
#include "mainwindow/expressionline.h"

namespace velmo {

namespace {

// The enumerators of these three enums number a hub's outputs, and the last one gives the output
// count, so reordering them reorders the flow.
enum EvaluationStep {
    takeSnapshot,
    calculate,
    evaluationSteps
};
enum ArchivingStep {
    showInArchive,
    keepInFile,
    archivingSteps
};
enum DeliveryStep {
    showResult,
    archiveEquality,
    deliverySteps
};

} // namespace

// The template puts its second argument first: the snapshot goes to the left of the equals sign
// and the result to the right.
EvaluationFlow::EvaluationFlow(ElementOwner &graph)
    : request(&graph.make<THIConstant>())
    , snapshot(&graph.make<THIValueStore>())
    , m_evaluation(&graph.make<THIHub>(1, evaluationSteps))
    , m_resultDelivery(&graph.make<THIHub>(1, deliverySteps))
    , m_equality(&graph.make<THIFormat>("%2=%1", 2))
    , m_archiving(&graph.make<THIHub>(1, archivingSteps))
{ }

void EvaluationFlow::wire(THIEdit &line, ExpressionLineEntries &entries, THIMathParse &evaluator,
                          THIMultiElement &archive, const InputPoint &keep)
{
    // The snapshot must be taken before the calculation, because a result overwrites the line and
    // the original expression could then no longer be read from it.
    link(request->result, m_evaluation->input(0));
    link(m_evaluation->output(takeSnapshot), snapshot->set);
    pull(snapshot->source, line.textValue);
    link(m_evaluation->output(calculate), evaluator.calculate);

    // The equality is archived only after a success: a failed evaluation leaves the line as it
    // was, and "2+*3=2+*3" is no equality worth keeping.
    link(evaluator.resultReady, m_resultDelivery->input(0));
    // The result has to be in the line before the equality is formatted, since argument 1 is read
    // from the line. For "2+3" with result 5, the line becomes "5" and the snapshot still holds
    // "2+3", giving "2+3=5"; in the reverse order it would give "2+3=2+3".
    link(m_resultDelivery->output(showResult), entries.writer->input(0));
    link(m_resultDelivery->output(archiveEquality), m_equality->run);
    pull(m_equality->argument(1), line.textValue);
    pull(m_equality->argument(2), snapshot->value);
    link(m_equality->result, m_archiving->input(0));
    // One formatted equality feeds both outputs, so the archive and the kept file receive the same
    // text.
    link(m_archiving->output(showInArchive), archive.input(ArchivePorts::add));
    link(m_archiving->output(keepInFile), keep);
}

} // namespace velmo
