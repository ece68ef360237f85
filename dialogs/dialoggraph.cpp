// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialoggraph.h"

#include "elements/core/link.h"
#include "elements/core/thicase.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thiformat.h"
#include "elements/core/thihub.h"
#include "elements/core/virtualkeys.h"
#include "elements/widgets/fontsetup.h"
#include "elements/widgets/lazypixmap.h"
#include "elements/widgets/thiboxdrawmanager.h"
#include "elements/widgets/thicombobox.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimage.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/uitext.h"
#include "resources/resources.h"
#include "resources/skinlayoutqt.h"

namespace velmo {

namespace {

// What a screen reader calls the OK and Cancel buttons, and Cancel's tooltip (UTF-8).
constexpr char kOkName[] = QT_TRANSLATE_NOOP("velmo", "ОК");
constexpr char kCancelName[] = QT_TRANSLATE_NOOP("velmo", "Отмена");
constexpr char kCancelHint[] = QT_TRANSLATE_NOOP("velmo", "Отмена(Esc)");

// A piece dialog's confirmation: the piece and the done signal go out while the window is still
// shown.
enum PieceStep {
    sendPiece,
    sendDone,
    hideWindow,
    // Equals the number of steps above, and makePiece checks it against kPieceConfirmSteps.
    pieceSteps
};

// Each key-down of the dialog window is offered to both keys.
enum KeyStep {
    checkEnter,
    checkEscape,
    keySteps
};

} // namespace

// Makes only the window and the interface element. The controls cannot be made here anyway:
// makeOwnControls is virtual, and the derived part of the object does not exist yet while this
// constructor runs.
DialogGraph::DialogGraph(THIMultiElement &container, THIMainForm &owner,
                         const DialogWindowSettings &settings)
    : TClassMultiBase(container)
    , m_settings(settings)
{
    const layout::DialogFrame &window = settings.window;
    m_form = &make<THIMainForm>(owner, uiText(settings.caption), layout::toQSize(window.client),
                                settings.frame);
    m_form->setWindowIcon(owner.windowIcon());
    m_ports = &makeInterface();

    // Both private inputs call makeControls before they pass the event on. The key-down that first
    // causes the controls to be made is therefore fired through m_keyPressed after makeOwnControls
    // has linked its listeners, and is not lost.
    link(m_ports->received(DialogPorts::open), m_open);
    link(m_form->keyPressed, m_keyDown);
}

void DialogGraph::makeControls()
{
    // m_background doubles as the marker that the controls exist. Every open and every key-down
    // comes through here, so without this return each would add another set of controls.
    if (hasControls())
        return;
    // Some controls choose their face by what the installed fonts offer.
    ensureCalculatorFonts();
    const layout::DialogFrame &window = m_settings.window;
    // Read when the dialog is first shown: nobody sees it before.
    m_background = &make<THIImage>(m_form, QRect(QPoint(0, 0), layout::toQSize(window.picture)),
                                   skinPicture(window.background, m_form->devicePixelRatio()));
    // Runs after m_background is set, so hasControls is already true inside the override, and a
    // nested makeControls call would return at once.
    makeOwnControls();
}

THIEdit &DialogGraph::makeField(const layout::Rect &place, const char *hint, const char *name)
{
    auto &field = make<THIEdit>(m_form, layout::toQRect(place), QString(), uiText(hint));
    field.setAccessibleName(uiText(name));
    return field;
}

THIImgBtn &DialogGraph::makeButton(const layout::Button &place, const char *hint, const char *name)
{
    const qreal ratio = m_form->devicePixelRatio();
    // A button takes two pictures with consecutive numbers, the given one and the next, both read
    // for the window's pixel ratio.
    auto &button =
        make<THIImgBtn>(m_form, layout::toQRect(place.place), skinPicture(place.picture, ratio),
                        skinPicture(place.picture + 1, ratio), uiText(hint));
    button.setAccessibleName(uiText(name));
    return button;
}

THIComboBox &DialogGraph::makeList(const layout::Rect &place, const QStringList &items,
                                   const char *name)
{
    // Each list gets a painter of its own, made first because the list's constructor takes it.
    auto &painter = make<THIBoxDrawManager>(THIBoxDrawManager::ColourSet::Lists);
    auto &list = make<THIComboBox>(m_form, layout::toQRect(place), items, painter);
    list.setAccessibleNames(uiText(name));
    return list;
}

// OK and Enter both lead to input 0 of the same fan-out, so they run identical steps. The outputs
// of that fan-out are left unlinked here: the caller links them, as makePiece does, and until then
// confirming does nothing, not even hide the window.
DialogGraph::OkCancel DialogGraph::makeOkCancel(const layout::Button &ok, const char *okHint,
                                                const layout::Button &cancel, int confirmSteps)
{
    THIImgBtn &okButton = makeButton(ok, okHint, kOkName);
    THIImgBtn &cancelButton = makeButton(cancel, kCancelHint, kCancelName);
    auto &confirm = make<THIHub>(1, confirmSteps);
    link(okButton.clicked, confirm.input(0));
    link(cancelButton.clicked, m_form->closeWindow);

    auto &keys = make<THIHub>(1, keySteps);
    auto &enter = make<THICase>(TData(vk::Enter));
    auto &escape = make<THICase>(TData(vk::Escape));
    // Listens to m_keyPressed rather than to the form's own keyPressed, so keys arrive only by way
    // of m_keyDown, once the controls exist.
    link(m_keyPressed, keys.input(0));
    link(keys.output(checkEnter), enter.check);
    link(keys.output(checkEscape), escape.check);
    link(enter.matched, confirm.input(0));
    link(escape.matched, m_form->closeWindow);
    return {okButton, cancelButton, confirm};
}

// Links the three confirming outputs but leaves the pattern's arguments to the caller. The bit
// operations dialog, for one, has argument 1 pulled from its list, so choosing "and" with the
// pattern " %1 " sends " and ".
THIFormat &DialogGraph::makePiece(THIHub &confirm, const char *pattern, int arguments)
{
    // Dialogs size the fan-out with the header's constant while the links below index it by
    // PieceStep. A step added to only one of them stops the build here instead of leaving the two
    // out of step.
    static_assert(pieceSteps == kPieceConfirmSteps);
    auto &piece = make<THIFormat>(pattern, arguments);
    link(confirm.output(sendPiece), piece.run);
    // The formatter's result goes straight to the container's piece output, so the text leaves
    // during the sendPiece step, ahead of done.
    link(piece.result, m_ports->send(PieceDialogPorts::piece));
    link(confirm.output(sendDone), m_ports->send(PieceDialogPorts::done));
    link(confirm.output(hideWindow), m_form->closeWindow);
    return piece;
}

} // namespace velmo
