// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/mainwindowgraph.h"

#include "archive/archiveports.h"
#include "archive/thikeptarchive.h"
#include "dialogs/dialogports.h"
#include "elements/core/link.h"
#include "elements/core/thiconcat.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thiformat.h"
#include "elements/core/thihub.h"
#include "elements/core/thimultielement.h"
#include "elements/core/thipopupmenu.h"
#include "elements/core/thisettingsvalue.h"
#include "elements/mathparse/thimathparse.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "elements/widgets/thiwindowdrag.h"
#include "elements/widgets/uitext.h"
#include "resources/skinlayoutqt.h"

#include <algorithm>
#include <array>

namespace velmo {

namespace {

// Only marked for translation here; the constructor passes it through uiText(), so the graph has
// to be made after main() has installed the translation.
constexpr char kCaption[] = QT_TRANSLATE_NOOP("velmo", "Velmo калькулятор+ v 1.0");

// The creation event: the saved view and float settings are applied, keeping the archive is
// turned on when it was left on, then the focus flag starts at 0, all before the window is shown.
enum CreationStep {
    applySavedSettings,
    applyKeeping,
    clearFocusFlag,
    creationSteps
};

// The keypad's buttons that open a dialog, and the container of the dialog each opens.
struct DialogButton
{
    KeypadAction action;
    // A pointer to member lets the table be a compile-time constant; it is resolved against a
    // ChildContainers at lookup.
    THIMultiElement *ChildContainers::*dialog;
};

constexpr std::array<DialogButton, 6> kDialogButtons {{
    {KeypadAction::OpenPower, &ChildContainers::powerDialog},
    {KeypadAction::OpenRoot, &ChildContainers::rootDialog},
    {KeypadAction::OpenExtraFunctions, &ChildContainers::extraFunctionsDialog},
    {KeypadAction::OpenLegend, &ChildContainers::legendDialog},
    {KeypadAction::OpenAbout, &ChildContainers::aboutDialog},
    {KeypadAction::OpenBitOperations, &ChildContainers::bitOperationsDialog},
}};

THIMultiElement &dialogOpenedBy(KeypadAction action, const ChildContainers &containers)
{
    // The action must have a row in kDialogButtons, since the found row is used directly: a new
    // dialog button needs a row there as well as a case in wireKeypad(). OpenRoot, for instance,
    // finds the second row and yields the container in containers.rootDialog.
    const auto button = std::ranges::find(kDialogButtons, action, &DialogButton::action);
    return *(containers.*(button->dialog));
}

THIMathParse::Settings evaluatorSettings()
{
    THIMathParse::Settings settings;
    settings.argumentCount = 2;
    settings.expression = "%1";
    settings.resultKind = ResultKind::Real;
    settings.defaultValue = 0.0;
    settings.angleUnit = AngleUnit::Degrees;
    return settings;
}

} // namespace

// Members are built in the order the header declares them, whatever the order here. The form comes
// first because the controls and containers take it. The parts can already make elements through
// *this because the ElementOwner base is complete by then.
MainWindowGraph::MainWindowGraph()
    : form(make<THIMainForm>(uiText(kCaption), layout::toQSize(layout::kMainWindow)))
    , controls(*this, form)
    , evaluator(make<THIMathParse>(evaluatorSettings()))
    , containers(*this, form)
    , line(*this)
    , evaluation(*this)
    , keys(*this)
    , dialogPieces(*this)
    , menu(*this)
    , keeping(*this)
    , m_creation(make<THIHub>(1, creationSteps))
{
    // Owned by the graph and never wired: it drags the form by its background on its own.
    make<THIWindowDrag>(form);

    line.wire(*controls.expressionLine, evaluator);
    // Needs keeping.keeper, from a part built after evaluation, so wiring waits until the whole
    // initializer list has run.
    evaluation.wire(*controls.expressionLine, line, evaluator, *containers.archive,
                    keeping.keeper->keep);
    keys.wire(form, line, evaluation);
    dialogPieces.wire(*this, containers, line);
    menu.wire(form, controls, containers, *keeping.keeper);
    keeping.wire(form, *menu.mainMenu, *containers.archive);
    wireKeypad();
    wireFrame();

    containers.createChildren();
}

MainWindowGraph::~MainWindowGraph() = default;

void MainWindowGraph::wireKeypad()
{
    // Append, RemoveLast and Evaluate link to the same entries and request that KeyRouting::wire()
    // uses for typed keys, so a change to those affects both clicks and key presses.
    for (const MainWindowControls::Key &key : controls.keypad) {
        OutputPoint &clicked = key.button.clicked;
        switch (key.row.action) {
        case KeypadAction::Append:
            link(clicked, line.appendStep(key.row.piece).run);
            break;
        case KeypadAction::Clear:
            link(clicked, line.clear->run);
            break;
        case KeypadAction::RemoveLast:
            link(clicked, line.removeLast->input(0));
            break;
        case KeypadAction::Evaluate:
            link(clicked, evaluation.request->run);
            break;
        case KeypadAction::OpenMenu:
            // menu.wire() handles what is chosen from the menu but leaves popping it up to this
            // link.
            link(clicked, menu.mainMenu->popup);
            break;
        case KeypadAction::OpenPower:
        case KeypadAction::OpenRoot:
        case KeypadAction::OpenExtraFunctions:
        case KeypadAction::OpenLegend:
        case KeypadAction::OpenAbout:
        case KeypadAction::OpenBitOperations:
            link(clicked, dialogOpenedBy(key.row.action, containers).input(DialogPorts::open));
            break;
        }
    }
}

void MainWindowGraph::wireFrame()
{
    link(form.created, m_creation.input(0));
    // Runs the menu's own saved-settings steps before keeping is read. A saved "lite", for
    // example, fails the normal check, passes the lite one, enters the menu dispatcher as if
    // chosen, sets the lite height and is saved again.
    link(m_creation.output(applySavedSettings), menu.savedSettings->input(0));
    link(m_creation.output(applyKeeping), keeping.savedSetting->read);
    // KeyRouting compares the flag with 0 and 1. Starting at 0 sends keys to the dispatcher until
    // the flag is changed.
    link(m_creation.output(clearFocusFlag), line.focusOff->run);

    // The archive's sides replace the whole line.
    link(containers.archive->output(ArchivePorts::leftSide), line.writer->input(0));
    link(containers.archive->output(ArchivePorts::rightSide), line.writer->input(0));

    link(controls.minimizeButton->clicked, form.minimize);
    // Same target as the menu's Exit command, so both ways of closing go through the form.
    link(controls.closeButton->clicked, form.closeWindow);
}

} // namespace velmo
