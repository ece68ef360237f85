// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/elementowner.h"
#include "elements/core/tclassmultibase.h"
#include "elements/core/thimultielement.h"

namespace velmo {

/// The base conversion algorithm as its container runs it: input 0 converts, pulling the number
/// (data 0), the source alphabet (data 1) and the target alphabet (data 2); output 0 carries the
/// converted number. The container builds a fresh graph for each conversion and frees it after.
class BaseConversionGraph : public TClassMultiBase
{
public:
    static constexpr int kInputCount = 1;
    static constexpr int kOutputCount = 1;
    static constexpr int kDataCount = 3;

    explicit BaseConversionGraph(THIMultiElement &container);

    /// Makes, as the next element of `graph`, the create-on-demand container of the conversion.
    static THIMultiElement &makeContainer(ElementOwner &graph);
};

/// The points of the conversion container, by name.
struct BaseConversionPorts
{
    explicit BaseConversionPorts(THIMultiElement &container)
        : convert(container.input(0))
        , number(container.data(0))
        , sourceAlphabet(container.data(1))
        , targetAlphabet(container.data(2))
        , converted(container.output(0))
    { }

    /// Runs one conversion.
    const InputPoint &convert;
    /// The number text, pulled once per conversion.
    DataPoint &number;
    /// The source digit alphabet, pulled once per conversion.
    DataPoint &sourceAlphabet;
    /// The target digit alphabet, pulled once per conversion.
    DataPoint &targetAlphabet;
    /// The converted number, fired once at the end of a conversion that writes digits.
    OutputPoint &converted;
};

} // namespace velmo
