// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tdata.h"

#include <functional>
#include <utility>

namespace velmo {

/// The side of a data link that answers: it gives a value at the moment a data point pulls.
/// Declared as a member of its element: `ValuePoint value{[this] { return m_value; }};`
class ValuePoint
{
public:
    using Answer = std::function<TData(const TData &request)>;
    using PlainAnswer = std::function<TData()>;

    /// An answer that may look at the request the puller hands over (the evaluator's call form
    /// hands over its argument; most pullers hand over the value of the event they run on).
    explicit ValuePoint(Answer answer)
        : m_answer(std::move(answer))
    { }
    /// An answer that ignores the request.
    explicit ValuePoint(PlainAnswer answer)
        : m_answer([plain = std::move(answer)](const TData &) { return plain(); })
    { }
    ValuePoint(const ValuePoint &) = delete;
    ValuePoint &operator=(const ValuePoint &) = delete;

    /// The value at this moment, not gated (data points check the gate).
    TData answer(const TData &request = TData()) const { return m_answer(request); }

private:
    Answer m_answer;
};

} // namespace velmo
