// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/tdataprinter.h"

#include <iomanip>

namespace velmo {

// Writes a value's kind and content to the stream, then calls itself on next(), so a whole chain
// prints with arrows between its links.
void PrintTo(const TData &value, std::ostream *out)
{
    switch (value.kind()) {
    case DataKind::Empty:
        *out << "empty";
        // An empty value can still carry text or a non-zero integer; printing them keeps two
        // differing empty values from looking alike.
        if (!value.textPart().empty() || value.integerPart() != 0)
            *out << "(text " << std::quoted(value.textPart()) << ", integer " << value.integerPart()
                 << ")";
        break;
    case DataKind::Integer:
        *out << "integer " << value.integerPart();
        break;
    case DataKind::String:
        *out << "string " << std::quoted(value.textPart());
        break;
    // Seventeen significant digits tell any two different doubles apart.
    case DataKind::Real:
        *out << "real " << std::setprecision(17) << value.realPart();
        break;
    case DataKind::Array:
        *out << "array";
        break;
    case DataKind::Matrix:
        *out << "matrix";
        break;
    }
    if (value.next()) {
        *out << " -> ";
        PrintTo(*value.next(), out);
    }
}

} // namespace velmo
