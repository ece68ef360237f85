// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/tclassmultibase.h"

#include "elements/core/thieditmulti.h"

namespace velmo {

// Makes the interface element through the graph's own make(), so it takes its place in creation
// order, and keeps its address for interfaceElement().
THIEditMulti &TClassMultiBase::makeInterface()
{
    THIEditMulti &element = make<THIEditMulti>(m_container);
    m_interface = &element;
    return element;
}

} // namespace velmo
