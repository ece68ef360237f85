// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/failure.h"

namespace velmo {

// Out of line, so that the checks on the hot paths stay a compare and a branch.
void failSyntax()
{
    throw Failure {ErrorKind::Syntax};
}

void failCalculation()
{
    throw Failure {ErrorKind::Calculation};
}

} // namespace velmo
