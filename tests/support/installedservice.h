// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/services.h"

namespace velmo {

/// Installs a fake service for the life of the object and puts back the one installed before:
/// `RecordingMessageBox boxes; InstalledService installed(&Services::setMessageBox, &boxes);`
template<class Service> class InstalledService
{
public:
    using Setter = Service *(*)(Service *);

    InstalledService(Setter setter, Service *service)
        : m_setter(setter)
        , m_previous(setter(service))
    { }
    ~InstalledService() { m_setter(m_previous); }
    InstalledService(const InstalledService &) = delete;
    InstalledService &operator=(const InstalledService &) = delete;

private:
    Setter m_setter;
    Service *m_previous;
};

template<class Service, class Fake>
InstalledService(Service *(*)(Service *), Fake *) -> InstalledService<Service>;

} // namespace velmo
