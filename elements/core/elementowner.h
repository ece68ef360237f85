// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace velmo {

/// Owns the elements of one graph: `make<T>` creates them in order and the owner frees them in
/// reverse order of creation.
class ElementOwner
{
public:
    ElementOwner() = default;
    ElementOwner(const ElementOwner &) = delete;
    ElementOwner &operator=(const ElementOwner &) = delete;
    virtual ~ElementOwner()
    {
        while (!m_elements.empty())
            m_elements.pop_back();
    }

    /// Creates a `T` from `arguments`, keeps it and returns it; it lives as long as the owner.
    template<class T, class... Arguments> T &make(Arguments &&...arguments)
    {
        auto box = std::make_unique<Box<T>>(std::forward<Arguments>(arguments)...);
        T &element = box->element;
        m_elements.push_back(std::move(box));
        return element;
    }

    /// Number of elements made so far.
    int elementCount() const { return static_cast<int>(m_elements.size()); }

private:
    struct Holder
    {
        virtual ~Holder() = default;
    };
    template<class T> struct Box final : Holder
    {
        template<class... Arguments>
        explicit Box(Arguments &&...arguments)
            : element(std::forward<Arguments>(arguments)...)
        { }
        T element;
    };

    std::vector<std::unique_ptr<Holder>> m_elements;
};

} // namespace velmo
