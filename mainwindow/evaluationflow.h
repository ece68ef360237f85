// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

class ElementOwner;
class ExpressionLineEntries;
class InputPoint;
class THIConstant;
class THIEdit;
class THIFormat;
class THIHub;
class THIMathParse;
class THIMultiElement;
class THIValueStore;

/// The evaluation flow: a request snapshots the line and runs the evaluator; a result replaces
/// the line and the equality goes to the archive, then to the kept file.
class EvaluationFlow
{
public:
    explicit EvaluationFlow(ElementOwner &graph);

    /// Wires the flow between the line, its entries, the evaluator, the archive's container and
    /// `keep`, which takes each equality after the archive.
    void wire(THIEdit &line, ExpressionLineEntries &entries, THIMathParse &evaluator,
              THIMultiElement &archive, const InputPoint &keep);

    /// Every request reaches the evaluator empty, whichever key or button made it.
    THIConstant *request = nullptr;
    THIValueStore *snapshot = nullptr; ///< the expression being evaluated

private:
    THIHub *m_evaluation = nullptr;
    THIHub *m_resultDelivery = nullptr;
    THIFormat *m_equality = nullptr;
    THIHub *m_archiving = nullptr;
};

} // namespace velmo
