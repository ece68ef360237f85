// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/elementowner.h"
#include "elements/core/tclassmultibase.h"
#include "elements/core/thimultielement.h"

namespace velmo {

/// The ports of the conversion container, for the dialog that holds it and the graph inside.
struct BaseConversionPorts
{
    enum Input {
        convert, ///< runs one conversion
        inputCount
    };
    enum Output {
        converted, ///< the converted number, once at the end of a conversion that writes digits
        outputCount
    };
    /// Each pulled once per conversion, in this order.
    enum Data {
        number,
        sourceAlphabet, ///< its length is the source base
        targetAlphabet, ///< its length is the target base
        dataCount
    };
};

/// The base conversion algorithm as its container runs it, on the ports of `BaseConversionPorts`.
/// The container builds a fresh graph for each conversion and frees it after.
class BaseConversionGraph : public TClassMultiBase
{
public:
    explicit BaseConversionGraph(THIMultiElement &container);

    /// Makes, as the next element of `graph`, the create-on-demand container of the conversion.
    static THIMultiElement &makeContainer(ElementOwner &graph);
};

} // namespace velmo
