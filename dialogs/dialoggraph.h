// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialogports.h"
#include "elements/core/tclassmultibase.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/thimainform.h"
#include "resources/dialoglayout.h"

#include <memory>

namespace velmo {

class InputPoint;
class THIEdit;
class THIEditMulti;
class THIImage;
class THIImgBtn;

/// What sets one dialog window apart from the others.
struct DialogWindowSettings
{
    const char *caption; ///< UTF-8
    layout::DialogFrame window;
    THIMainForm::DialogFrame frame = THIMainForm::DialogFrame::Dialog;
};

/// The part every dialog graph shares: it makes the dialog window, owned by the main window and
/// hidden, then the interface element, then the background picture, and links the container's
/// open input to the window. A dialog's own class makes its controls after that.
class DialogGraph : public TClassMultiBase
{
public:
    /// The dialog window.
    THIMainForm &form() const { return *m_form; }
    /// The background picture.
    THIImage &background() const { return *m_background; }

    /// How a container builds the dialog class `Dialog`, owned by `owner`.
    template<class Dialog> static THIMultiElement::ChildFactory factoryOf(THIMainForm &owner)
    {
        return [&owner](THIMultiElement &container) {
            return std::make_unique<Dialog>(container, owner);
        };
    }

protected:
    DialogGraph(THIMultiElement &container, THIMainForm &owner,
                const DialogWindowSettings &settings);

    /// The interface element: the container's points seen from inside.
    THIEditMulti &ports() const { return *m_ports; }

    /// What a screen reader calls the OK and Cancel buttons (UTF-8).
    static constexpr char kOkName[] = "ОК";
    static constexpr char kCancelName[] = "Отмена";

    /// An edit field of the dialog, empty, with a tooltip if `hint` is not empty, named `name` (its
    /// painted label) for assistive technology (UTF-8).
    THIEdit &makeField(const layout::Rect &place, const char *hint = "", const char *name = "");
    /// A picture button of the dialog, named `name` for assistive technology (UTF-8).
    THIImgBtn &makeButton(const layout::Button &place, const char *hint, const char *name = "");
    /// The key fan-out of the dialog window: Enter runs `ok`, Escape hides the window. Neither
    /// keeps the key from the control with the focus.
    void makeOkCancelKeys(const InputPoint &ok);

private:
    THIMainForm *m_form = nullptr;
    THIEditMulti *m_ports = nullptr;
    THIImage *m_background = nullptr;
};

} // namespace velmo
