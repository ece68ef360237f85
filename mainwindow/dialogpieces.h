// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

struct ChildContainers;
class ElementOwner;
class ExpressionLineEntries;
class THIFormat;
class THIHub;
class THIValueStore;

/// What the piece-building dialogs send back: each output is kept in a piece store, and the done
/// signal appends the finished piece to the line (the power and root pieces formatted first).
class DialogPieces
{
public:
    explicit DialogPieces(ElementOwner &graph);

    /// Wires the dialogs' containers to the stores and the line's entries; the append steps of
    /// the stored pieces are made here, in `graph`.
    void wire(ElementOwner &graph, const ChildContainers &containers,
              ExpressionLineEntries &entries);

private:
    THIHub *m_powerInsertion = nullptr;
    THIHub *m_rootInsertion = nullptr;
    THIValueStore *m_exponent = nullptr;
    THIValueStore *m_base = nullptr;
    THIValueStore *m_powerPiece = nullptr;
    THIValueStore *m_rootOperand = nullptr;
    THIValueStore *m_rootPiece = nullptr;
    THIValueStore *m_extraPiece = nullptr;
    THIValueStore *m_bitPiece = nullptr;
    THIFormat *m_powerFormat = nullptr;
    THIFormat *m_rootFormat = nullptr;
};

} // namespace velmo
