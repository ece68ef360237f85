// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thikeymatcher.h"

#include "elements/core/keyevent.h"

namespace velmo {

// Splits key events into matched and unmatched by key code and, if given, modifier flags.
THIKeyMatcher::THIKeyMatcher(int32_t keyCode)
    : m_keyCode(keyCode)
{ }

THIKeyMatcher::THIKeyMatcher(int32_t keyCode, int32_t modifiers)
    : m_keyCode(keyCode)
    , m_modifiers(modifiers)
{ }

void THIKeyMatcher::onCheck(const TData &event)
{
    // An empty event would read as key code 0, so it is ruled out first.
    const bool keyMatches = !event.isEmpty() && event.toInteger() == m_keyCode;
    // Unset modifiers accept any state, while a stored 0 requires the flags to be exactly 0.
    const bool modifiersMatch = !m_modifiers || keyModifiers(event) == *m_modifiers;
    if (keyMatches && modifiersMatch)
        matched.fire(event);
    else
        unmatched.fire(event);
}

} // namespace velmo
