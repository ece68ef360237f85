// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/expressionline.h"

#include "elements/core/elementowner.h"
#include "elements/core/link.h"
#include "elements/core/thiconcat.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thidelete.h"
#include "elements/core/thiformat.h"
#include "elements/core/thihub.h"
#include "elements/core/thilength.h"
#include "elements/core/thisharedvalue.h"
#include "elements/core/thivaluestore.h"
#include "elements/mathparse/thimathparse.h"
#include "elements/widgets/thiedit.h"
#include "mainwindow/focusflag.h"
#include "mainwindow/keypadtable.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace velmo {

namespace {

/// The pieces that buttons and keys append, each with a fixed value store of its own.
constexpr std::string_view kFixedPieces[] = {"0", "1", "2",     "3",     "4", "5", "6",
                                             "7", "8", "9",     "+",     "*", "/", "-",
                                             "(", ")", " mod ", " div ", "."};

constexpr bool isFixedPiece(std::string_view piece)
{
    // The comparison is by content and includes spaces: " mod " is found, "mod" is not.
    return std::ranges::find(kFixedPieces, piece) != std::end(kFixedPieces);
}

// Every piece that a keypad button or a key appends must have its store.
constexpr bool everyAppendedPieceIsFixed()
{
    for (const KeypadButton &button : kKeypad) {
        // Only Append rows are checked, because the other actions leave their piece empty.
        if (button.action == KeypadAction::Append && !isFixedPiece(button.piece))
            return false;
    }
    for (const DispatchedKey &key : kDispatchedKeys) {
        if (key.action == KeyAction::Append && !isFixedPiece(key.piece))
            return false;
        // Null means that Shift changes nothing and must be skipped before the conversion to a
        // string_view, which may not be built from null. For '9' this checks "(" in addition to
        // "9".
        if (key.shiftedPiece && !isFixedPiece(key.shiftedPiece))
            return false;
    }
    return true;
}
// A table row with a piece that has no store stops the build here, instead of reaching the
// fallback in appendStep().
static_assert(everyAppendedPieceIsFixed());

// The line change distribution: the copy first, then the evaluator's expression.
enum ChangeStep {
    keepCopy,
    keepExpression,
    changeSteps
};
// The last-character remover: measure the copy, then delete at that length.
enum RemoveStep {
    measure,
    cut,
    removeSteps
};

} // namespace

// Elements are only created here, apart from each fixed piece's link to its own store; the
// remaining connections need the line and the evaluator and are made in wire().
ExpressionLineEntries::ExpressionLineEntries(ElementOwner &graph)
    : writer(&graph.make<THIHub>(1, 1))
    , removeLast(&graph.make<THIHub>(1, removeSteps))
    , m_change(&graph.make<THIHub>(1, changeSteps))
{
    for (std::string_view piece : kFixedPieces) {
        auto &store = graph.make<THIValueStore>(TData(std::string(piece)));
        auto &concat = graph.make<THIConcat>();
        pull(concat.right, store.value);
        // The view kept in the step points to a string literal, so it stays valid for the whole
        // run. The left operand is not connected yet because copy is made after this loop.
        m_appendSteps.push_back({piece, &concat});
    }
    copy = &graph.make<THIValueStore>();
    m_expression = &graph.make<THIValueStore>();
    clear = &graph.make<THIFormat>("", 0);
    m_length = &graph.make<THILength>();
    m_delete = &graph.make<THIDelete>(1);
    m_focusOn = &graph.make<THIConstant>(TData(1));
    focusOff = &graph.make<THIConstant>(TData(0));
    m_focusWriterOn = &graph.make<THISharedValue>(kFocusFlag);
    m_focusWriterOff = &graph.make<THISharedValue>(kFocusFlag);
}

THIConcat &ExpressionLineEntries::appendStep(std::string_view piece) const
{
    for (const AppendStep &step : m_appendSteps) {
        if (step.piece == piece)
            return *step.concat;
    }
    assert(!"every piece the keypad and the keys append is a fixed piece");
    // With asserts disabled, an unknown piece gets the first step, which appends "0".
    return *m_appendSteps.front().concat;
}

THIConcat &ExpressionLineEntries::appendStored(ElementOwner &graph, THIValueStore &piece) const
{
    // The new step is not entered in m_appendSteps, so wire() does not connect it; all its
    // connections except run are made here, and the caller links run. Only copy and writer are
    // needed, and both exist once the constructor is done.
    auto &concat = graph.make<THIConcat>();
    pull(concat.left, copy->value);
    pull(concat.right, piece.value);
    link(concat.result, writer->input(0));
    return concat;
}

void ExpressionLineEntries::wire(THIEdit &line, THIMathParse &evaluator)
{
    link(writer->output(0), line.write);

    link(line.changed, m_change->input(0));
    // The copy is refreshed before the expression goes to the evaluator, so whatever the
    // evaluator's input sets off already finds the current text in it.
    link(m_change->output(keepCopy), copy->set);
    link(m_change->output(keepExpression), m_expression->set);
    link(m_expression->changed, evaluator.setExpression);

    link(line.focusGained, m_focusOn->run);
    link(m_focusOn->result, m_focusWriterOn->set);
    link(line.focusLost, focusOff->run);
    link(focusOff->result, m_focusWriterOff->set);

    // Every append step puts its piece after the line's text as of its last change.
    for (const AppendStep &step : m_appendSteps) {
        // Reading the copy closes a loop: with "12" in it, the "+" step writes "12+" to the line,
        // and that change updates the copy for the next piece.
        pull(step.concat->left, copy->value);
        link(step.concat->result, writer->input(0));
    }

    link(clear->result, writer->input(0));

    // The length must be measured before the cut, because it is the position to delete at: for
    // "12+" it is 3, and deleting one character there leaves "12". Without the measuring step the
    // cut would use the length from an earlier run.
    link(removeLast->output(measure), m_length->run);
    pull(m_length->text, copy->value);
    link(removeLast->output(cut), m_delete->run);
    pull(m_delete->text, copy->value);
    pull(m_delete->position, m_length->value);
    link(m_delete->result, writer->input(0));
}

} // namespace velmo
