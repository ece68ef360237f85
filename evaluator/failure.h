// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/engine.h"

namespace velmo {

/// Unwinds the reader's recursion to Engine::calculate(), which records the kind and takes the
/// position from the reader's cursor.
struct Failure
{
    ErrorKind kind;
};

[[noreturn]] void failSyntax();
[[noreturn]] void failCalculation();

} // namespace velmo
