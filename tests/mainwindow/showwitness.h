// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace velmo {

/// Watches `watched` and runs `look` once, the moment it is first shown: what `look` notes is what
/// the user saw first.
class ShowWitness : public QObject
{
public:
    ShowWitness(QObject &watched, std::function<void()> look)
        : m_look(std::move(look))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_look)
            std::exchange(m_look, nullptr)();
        return false;
    }

private:
    std::function<void()> m_look;
};

} // namespace velmo
