#pragma once

#include "elements/core/tclassmultibase.h"
#include "elements/core/thimultielement.h"

class QWidget;

namespace velmo {

class THIArchiveListBox;

/// The archive panel: the sorted list of equalities on the main window and its popup menu.
/// Container input 0 adds an equality, input 1 clears the list; output 0 carries a left side
/// and output 1 a right side, both meant for the main window's line writer.
class TClassChildScrollBox_2EFD370 : public TClassMultiBase
{
public:
    /// Inputs of the panel's container: add an equality, clear.
    static constexpr int kInputCount = 2;
    /// Outputs of the panel's container: left side, right side.
    static constexpr int kOutputCount = 2;

    /// The panel held by `container`, placed on `host`, the main window's client area.
    TClassChildScrollBox_2EFD370(THIMultiElement &container, QWidget *host);

    /// How the main graph's container builds the panel on `host`.
    static THIMultiElement::ChildFactory factory(QWidget *host);

    /// The list box.
    THIArchiveListBox &list() const { return *m_list; }

private:
    THIArchiveListBox *m_list = nullptr;
};

} // namespace velmo
