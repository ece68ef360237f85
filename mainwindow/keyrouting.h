// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/keypadtable.h"

#include <vector>

namespace velmo {

class ElementOwner;
class EvaluationFlow;
class ExpressionLineEntries;
class THICase;
class THICompare;
class THIHub;
class THIKeyMatcher;
class THIMainForm;
class THISharedValue;

/// The main window's key-down handler: keys go to the key dispatcher while the expression line
/// does not have the focus, and Enter evaluates while it does.
class KeyRouting
{
public:
    explicit KeyRouting(ElementOwner &graph);

    /// Wires the form's key-downs to the line's entries and the evaluation request.
    void wire(THIMainForm &form, ExpressionLineEntries &entries, EvaluationFlow &evaluation);

    THISharedValue *focusFlagReader = nullptr; ///< the flag as the dispatcher's gate reads it

private:
    /// One dispatched key: its row of the key table and the matchers made for it. A key that
    /// Shift changes has two matchers, one for Shift alone and one for any other modifiers;
    /// the other keys have a case matcher.
    struct Key
    {
        const DispatchedKey &row;
        THICase *plain = nullptr;
        THIKeyMatcher *withShift = nullptr;
        THIKeyMatcher *anyModifiers = nullptr;
    };

    THIHub *m_routing = nullptr;
    THIHub *m_dispatcher = nullptr;
    std::vector<Key> m_keys; ///< in the dispatcher's order
    THICase *m_enterCheck = nullptr;
    THISharedValue *m_focusReaderEnter = nullptr;
    THICompare *m_focusIsOff = nullptr;
    THICompare *m_focusIsOn = nullptr;
};

} // namespace velmo
