// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/containerports.h"
#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace velmo {

class TClassMultiBase;

/// When a container's child graph exists.
enum class ChildLife {
    Persistent, ///< made once by createChild(), freed with the container
    OnDemand,   ///< made fresh for each input call and freed when that call returns
};

/// A container element that owns a child graph. Its input N reaches the child's interface element
/// as that element's event N; the child's sends on N come back as the container's output N; the
/// child's data N is the container's data point N.
class THIMultiElement
{
public:
    using ChildFactory = std::function<std::unique_ptr<TClassMultiBase>(THIMultiElement &)>;

    /// A container with the given numbers of points, building its child with `makeChild`.
    THIMultiElement(int inputCount, int outputCount, int dataCount, ChildFactory makeChild,
                    ChildLife life = ChildLife::Persistent);
    /// A container with the points of a port list (see `portCountsOf`).
    THIMultiElement(PortCounts ports, ChildFactory makeChild,
                    ChildLife life = ChildLife::Persistent)
        : THIMultiElement(ports.inputs, ports.outputs, ports.data, std::move(makeChild), life)
    { }
    ~THIMultiElement();
    THIMultiElement(const THIMultiElement &) = delete;
    THIMultiElement &operator=(const THIMultiElement &) = delete;

    /// A factory for a child graph class whose constructor takes the container.
    template<class Child> static ChildFactory childOf()
    {
        return [](THIMultiElement &container) {
            return std::make_unique<Child>(container);
        };
    }

    /// Builds the persistent child graph (once; later calls do nothing). Until then, and always
    /// in on-demand mode, there is no standing child and inputs build one only on demand.
    void createChild();
    /// The standing child graph, or null.
    TClassMultiBase *child() const { return m_child.get(); }

    /// Input point N (0-based), forwarded to the child.
    const InputPoint &input(int n) const;
    /// Output point N (0-based), raised by the child.
    OutputPoint &output(int n);
    /// Data point N (0-based), read by the child.
    DataPoint &data(int n);

    /// Number of input points.
    int inputCount() const { return static_cast<int>(m_inputs.size()); }
    /// Number of output points.
    int outputCount() const { return static_cast<int>(m_outputs.size()); }
    /// Number of data points.
    int dataCount() const { return static_cast<int>(m_data.size()); }

private:
    void forward(int n, const TData &value);

    ChildFactory m_makeChild;
    ChildLife m_life;
    std::deque<InputPoint> m_inputs;
    std::deque<OutputPoint> m_outputs;
    std::deque<DataPoint> m_data;
    // Declared last so the child graph goes first, while the points it uses still exist.
    std::unique_ptr<TClassMultiBase> m_child;
};

} // namespace velmo
