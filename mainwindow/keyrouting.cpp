// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/keyrouting.h"

#include "elements/core/elementowner.h"
#include "elements/core/keyevent.h"
#include "elements/core/link.h"
#include "elements/core/thicase.h"
#include "elements/core/thicompare.h"
#include "elements/core/thiconcat.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thihub.h"
#include "elements/core/thikeymatcher.h"
#include "elements/core/thisharedvalue.h"
#include "elements/core/virtualkeys.h"
#include "elements/widgets/thimainform.h"
#include "mainwindow/evaluationflow.h"
#include "mainwindow/expressionline.h"
#include "mainwindow/focusflag.h"

namespace velmo {

namespace {

// Neither step keeps the key from the focused control.
enum RoutingStep {
    // The two steps gate on opposite values of one flag, so an Enter press takes one path: with
    // the flag at 0 it goes through the dispatcher, with 1 straight to the evaluation request.
    dispatchUnlessLineFocused,
    evaluateEnterInLine,
    // Gives the hub its output count, 2 here, so new steps go above it.
    routingSteps
};

} // namespace

KeyRouting::KeyRouting(ElementOwner &graph)
    : m_routing(&graph.make<THIHub>(1, routingSteps))
    , m_dispatcher(&graph.make<THIHub>(1, static_cast<int>(kDispatchedKeys.size())))
{
    // Bound by reference because Key keeps a reference to its row; a copy made by the loop would
    // be gone by the time wire() reads it.
    for (const DispatchedKey &row : kDispatchedKeys) {
        Key key {row};
        if (row.shiftedPiece) {
            key.withShift = &graph.make<THIKeyMatcher>(row.virtualKey, ShiftModifier);
            key.anyModifiers = &graph.make<THIKeyMatcher>(row.virtualKey);
        } else {
            key.plain = &graph.make<THICase>(TData(row.virtualKey));
        }
        m_keys.push_back(key);
    }
    m_enterCheck = &graph.make<THICase>(TData(vk::Enter));
    focusFlagReader = &graph.make<THISharedValue>(kFocusFlag);
    m_focusReaderEnter = &graph.make<THISharedValue>(kFocusFlag);
    m_focusIsOff = &graph.make<THICompare>(Comparison::Equal, TData(0));
    m_focusIsOn = &graph.make<THICompare>(Comparison::Equal, TData(1));
}

void KeyRouting::wire(THIMainForm &form, ExpressionLineEntries &entries, EvaluationFlow &evaluation)
{
    link(form.keyPressed, m_routing->input(0));
    link(m_routing->output(dispatchUnlessLineFocused), m_focusIsOff->run);
    pull(m_focusIsOff->left, focusFlagReader->value);
    link(m_focusIsOff->whenTrue, m_dispatcher->input(0));
    // Enter is checked before the flag is compared. Other keys stop here, since the unmatched side
    // is left unlinked.
    link(m_routing->output(evaluateEnterInLine), m_enterCheck->check);
    link(m_enterCheck->matched, m_focusIsOn->run);
    pull(m_focusIsOn->left, m_focusReaderEnter->value);
    link(m_focusIsOn->whenTrue, evaluation.request->run);

    // The dispatcher asks the keys in the table's order.
    int order = 0;
    // The keys were pushed one per table row and the dispatcher was sized from the same table, so
    // order stays within its outputs.
    for (const Key &key : m_keys) {
        OutputPoint &dispatch = m_dispatcher->output(order++);
        // Will point at the match that runs the row's own action, so the switch below serves both
        // kinds of row.
        OutputPoint *matched = nullptr;
        if (key.withShift) {
            // Shift alone gives the bracket printed on the key; any other modifiers the digit.
            link(dispatch, key.withShift->check);
            link(key.withShift->matched, entries.appendStep(key.row.shiftedPiece).run);
            // The second matcher is asked after the first declines. Linked straight to the
            // dispatcher as well, it could run the row's action on top of the shifted piece.
            link(key.withShift->unmatched, key.anyModifiers->check);
            matched = &key.anyModifiers->matched;
        } else {
            link(dispatch, key.plain->check);
            matched = &key.plain->matched;
        }
        switch (key.row.action) {
        case KeyAction::Append:
            link(*matched, entries.appendStep(key.row.piece).run);
            break;
        case KeyAction::Evaluate:
            link(*matched, evaluation.request->run);
            break;
        case KeyAction::RemoveLast:
            link(*matched, entries.removeLast->input(0));
            break;
        }
    }
}

} // namespace velmo
