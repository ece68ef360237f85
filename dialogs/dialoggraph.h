// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialogports.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/tclassmultibase.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/thimainform.h"
#include "resources/dialoglayout.h"

#include <memory>

namespace velmo {

class THIBoxDrawManager;
class THIComboBox;
class THIEdit;
class THIEditMulti;
class THIFormat;
class THIHub;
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
/// hidden, then the interface element, and links the container's open input to the window. The
/// background picture and the dialog's own controls, with the small elements that work them, are
/// made when the dialog is first opened or its window first hands on a key-down: nothing can reach
/// them before, and a start-up that builds seven windows' controls nobody may open is slower.
/// Until then a dialog's pointers to its controls are null.
class DialogGraph : public TClassMultiBase
{
public:
    /// The dialog window.
    THIMainForm &form() const { return *m_form; }
    /// The background picture; the controls must have been made.
    THIImage &background() const { return *m_background; }

    /// Makes the background picture and the controls now, unless they exist already.
    void makeControls();
    /// True once the background picture and the controls exist.
    bool hasControls() const { return m_background != nullptr; }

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

    /// Makes the dialog's own controls and the elements that work them, and links them; run once,
    /// after the background picture is made.
    virtual void makeOwnControls() = 0;

    /// An edit field of the dialog, empty, with a tooltip if `hint` is not empty, named `name` (its
    /// painted label) for assistive technology (UTF-8).
    THIEdit &makeField(const layout::Rect &place, const char *hint, const char *name);
    /// A picture button of the dialog with the tooltip `hint`, named `name` for assistive
    /// technology (UTF-8).
    THIImgBtn &makeButton(const layout::Button &place, const char *hint, const char *name);
    /// A drop-down list of `items`, painted in the list colours, named `name` (UTF-8).
    THIComboBox &makeList(const layout::Rect &place, const QStringList &items, const char *name);

    /// The OK and Cancel buttons of a dialog that confirms, and what confirming runs.
    struct OkCancel
    {
        THIImgBtn &okButton;
        THIImgBtn &cancelButton;
        /// The fan-out that a click on OK and the Enter key run, with the dialog's own steps.
        THIHub &confirm;
    };
    /// Makes the OK button at `ok` with the tooltip `okHint` and the Cancel button at `cancel`,
    /// then the confirming fan-out with `confirmSteps` outputs. Cancel and Escape hide the window;
    /// neither key is kept from the control with the focus.
    OkCancel makeOkCancel(const layout::Button &ok, const char *okHint,
                          const layout::Button &cancel, int confirmSteps);

    /// How many steps the confirming fan-out of a dialog that builds one piece has.
    static constexpr int kPieceConfirmSteps = 3;
    /// The piece of a dialog that builds one (`PieceDialogPorts`): a formatter of `pattern` with
    /// `arguments` arguments, run by `confirm`, the fan-out of `makeOkCancel` with
    /// `kPieceConfirmSteps`. The piece goes out, then the done signal, and the window hides last.
    THIFormat &makePiece(THIHub &confirm, const char *pattern, int arguments);

private:
    DialogWindowSettings m_settings;
    // The window's key-downs, once the controls exist.
    OutputPoint m_keyPressed;
    InputPoint m_open {[this](const TData &value) {
        makeControls();
        m_form->open(value);
    }};
    InputPoint m_keyDown {[this](const TData &key) {
        makeControls();
        m_keyPressed.fire(key);
    }};
    THIMainForm *m_form = nullptr;
    THIEditMulti *m_ports = nullptr;
    THIImage *m_background = nullptr;
};

} // namespace velmo
