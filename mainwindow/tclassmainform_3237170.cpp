/*
 * Builds the main window's graph of elements and links them so that clicks and keys become changes
 * to the expression line. New text reaches the line through lineWriter, and the line's change
 * event stores it in lineCopy, the text that the append steps and the last-character remover start
 * from. Requests to evaluate meet in one constant, after which a hub saves the expression and then
 * starts the evaluator; the result goes to the line and then, as an equality, to the archive. The
 * wiring methods use pointers that makeElements fills, so it has to run before them.
 */
#include "mainwindow/tclassmainform_3237170.h"

#include "archive/tclasschildscrollbox_2efd370.h"
#include "elements/core/keyevent.h"
#include "elements/core/link.h"
#include "elements/core/popupmenuelement.h"
#include "elements/core/thicase.h"
#include "elements/core/thicompare.h"
#include "elements/core/thiconcat.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thidelete.h"
#include "elements/core/thiformat.h"
#include "elements/core/thihub.h"
#include "elements/core/thikeymatcher.h"
#include "elements/core/thilength.h"
#include "elements/core/thimultielement.h"
#include "elements/core/thisharedvalue.h"
#include "elements/core/thivaluestore.h"
#include "elements/widgets/lazypixmap.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "elements/widgets/windowdrag.h"
#include "evaluator/element/thimathparse.h"
#include "mainwindow/keypadtable.h"
#include "resources/resources.h"

#include <QImage>
#include <QPixmap>

#include <cstring>

namespace velmo {

namespace {

constexpr char kCaption[] = "Velmo калькулятор+ v 1.0";
constexpr QSize kWindowSize {300, 300};
constexpr QRect kExpressionLine {10, 135, 278, 20};
// The name that ties two writers and two readers to one shared value: 1 while the expression line
// has the focus, 0 while it does not.
constexpr char kFocusFlag[] = "EditControl";

/// The pieces that buttons and keys append, each with a fixed value store of its own.
constexpr const char *kFixedPieces[] = {"0", "1", "2", "3", "4", "5", "6",     "7",     "8", "9",
                                        "+", "*", "/", "-", "(", ")", " mod ", " div ", "."};

/// A title button: a picture button along the window's top edge.
struct TitleButton
{
    QRect geometry;
    int picture;
    int hoverPicture;
    const char *hint;
};

// The buttons sit edge to edge: 210 + 28 = 238, 238 + 24 = 262, and 262 + 32 = 294, inside the
// window's width of 300. Changing one width means moving its neighbours.
constexpr TitleButton kMinimize {{210, 4, 28, 26}, 24, 25, "Свернуть"};
constexpr TitleButton kFloatOn {{238, 4, 24, 26}, 26, 27, "Включить режим \"поплавок\""};
// Same rectangle as kFloatOn: the two buttons lie on top of each other, and the stacking order
// decides which one is seen and clicked.
constexpr TitleButton kFloatOff {{238, 4, 24, 26}, 1, 2, "Выключить режим \"поплавок\""};
constexpr TitleButton kClose {{262, 4, 32, 26}, 22, 23, "Закрыть"};

// Pictures are drawn for the window's screen: at twice the size where pixels are dense.
QPixmap picture(const QWidget &window, int number)
{
    return QPixmap::fromImage(bitmap(number, window.devicePixelRatio()));
}

// A hover picture is decoded when the pointer first comes over its button.
LazyPixmap hoverPicture(const QWidget &window, int number)
{
    // The pixel ratio and the number are captured by value, so the later decoding does not need
    // the window reference and uses the ratio as it was when the button was made.
    return LazyPixmap([ratio = window.devicePixelRatio(), number] {
        return QPixmap::fromImage(bitmap(number, ratio));
    });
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

// The form is a reference member, so it has to be made in the initializer list. That makes it the
// first element and, as elements are freed in reverse order, the last to go, after the buttons and
// the line that sit on it.
TClassMainForm_3237170::TClassMainForm_3237170()
    : form(make<THIMainForm>(QString::fromUtf8(kCaption), kWindowSize))
{
    makeElements();
    wireLine();
    wireKeypad();
    wireKeys();
    wireEvaluation();
    wireDialogPieces();
    wireFrame();
    wireMenuAndModes();
    makeChildGraphs();
}

TClassMainForm_3237170::~TClassMainForm_3237170() = default;

void TClassMainForm_3237170::makeElements()
{
    form.setWindowIcon(programIcon());
    form.setBackground(bitmap(0, form.devicePixelRatio()));

    // keypad[i] has to remain the button of kKeypad[i], because wireKeypad pairs the two by index.
    for (const KeypadButton &key : kKeypad) {
        keypad.push_back(&make<THIImgBtn>(
            &form, QRect(key.left, key.top, key.width, key.height), picture(form, key.picture),
            hoverPicture(form, key.hoverPicture), QString::fromUtf8(key.hint)));
    }
    const auto titleButton = [this](const TitleButton &button) {
        return &make<THIImgBtn>(&form, button.geometry, picture(form, button.picture),
                                hoverPicture(form, button.hoverPicture),
                                QString::fromUtf8(button.hint));
    };
    minimizeButton = titleButton(kMinimize);
    floatOnButton = titleButton(kFloatOn);
    floatOffButton = titleButton(kFloatOff);
    closeButton = titleButton(kClose);
    // Float mode starts off: the button that switches it on is the one seen.
    floatOnButton->raise();

    expressionLine = &make<THIEdit>(&form, kExpressionLine);
    evaluator = &make<THIMathParse>(evaluatorSettings());

    archive = &make<THIMultiElement>(TClassChildScrollBox_2EFD370::kInputCount,
                                     TClassChildScrollBox_2EFD370::kOutputCount, 0,
                                     TClassChildScrollBox_2EFD370::factory(&form));
    // The dialogs' places: each container forwards its open input to a dialog graph once one is
    // built into it; until then opening one does nothing.
    const auto dialogContainer = [this] {
        // One input opens the dialog. Three outputs are enough for the power dialog, which needs
        // the most: two values and the signal to insert them.
        return &make<THIMultiElement>(1, 3, 0, THIMultiElement::ChildFactory());
    };
    powerDialog = dialogContainer();
    rootDialog = dialogContainer();
    extraFunctionsDialog = dialogContainer();
    aboutDialog = dialogContainer();
    legendDialog = dialogContainer();
    bitOperationsDialog = dialogContainer();
    baseConversionDialog = dialogContainer();

    lineWriter = &make<THIHub>(1, 1);
    // The wiring uses two-output hubs to put steps in order: what hangs on output 0 has to be done
    // before output 1 fires, here the snapshot before the calculation.
    evaluation = &make<THIHub>(1, 2);
    lastCharacterRemover = &make<THIHub>(1, 2);
    // One output for each row of kDispatchedKeys; wireKeys links output i to the matchers of row
    // i.
    keyDispatcher = &make<THIHub>(1, static_cast<int>(kDispatchedKeys.size()));
    keyRouting = &make<THIHub>(1, 2);
    m_lineChange = &make<THIHub>(1, 2);
    m_powerInsertion = &make<THIHub>(1, 2);
    m_rootInsertion = &make<THIHub>(1, 2);
    m_creation = &make<THIHub>(1, 2);
    m_resultDelivery = &make<THIHub>(1, 2);

    // Rows with a shifted piece put a matcher in each of two parallel vectors, the others one in
    // m_keyMatchers. wireKeys walks the same table with a counter for each kind, so the order here
    // must stay the table's order.
    for (const DispatchedKey &key : kDispatchedKeys) {
        if (key.shiftedPiece) {
            m_shiftMatchers.push_back(&make<THIKeyMatcher>(key.virtualKey, ShiftModifier));
            m_anyModifierMatchers.push_back(&make<THIKeyMatcher>(key.virtualKey));
        } else {
            m_keyMatchers.push_back(&make<THICase>(TData(key.virtualKey)));
        }
    }
    m_enterCheck = &make<THICase>(TData(13));

    // Makes the steps before wireLine runs, since its loop links just the steps that exist by
    // then. A piece named in the keypad or key table therefore has to be in kFixedPieces: a step
    // first made by wireKeypad or wireKeys would have neither its left text nor its way to the
    // line.
    for (const char *piece : kFixedPieces)
        appendStep(piece);

    lineCopy = &make<THIValueStore>();
    snapshot = &make<THIValueStore>();
    m_expressionStore = &make<THIValueStore>();
    // The loop variable is a reference to the array's pointer, so the assignment fills the slot
    // itself.
    for (THIValueStore *&store : m_dialogPieces)
        store = &make<THIValueStore>();

    m_clearFormat = &make<THIFormat>("", 0);
    m_powerFormat = &make<THIFormat>("%1^%2", 2);
    m_rootFormat = &make<THIFormat>("sqrt(%1)", 1);
    m_equality = &make<THIFormat>("%2=%1", 2);

    m_length = &make<THILength>();
    m_delete = &make<THIDelete>(1);

    // Made without a value, so that whatever the click or key carried is dropped before the
    // request goes on.
    evaluationRequest = &make<THIConstant>();
    m_focusOn = &make<THIConstant>(TData(1));
    m_focusOff = &make<THIConstant>(TData(0));

    m_focusWriterOn = &make<THISharedValue>(kFocusFlag);
    m_focusWriterOff = &make<THISharedValue>(kFocusFlag);
    focusFlagReader = &make<THISharedValue>(kFocusFlag);
    m_focusReaderEnter = &make<THISharedValue>(kFocusFlag);

    m_focusIsOff = &make<THICompare>(Comparison::Equal, TData(0));
    m_focusIsOn = &make<THICompare>(Comparison::Equal, TData(1));

    makeMenuAndModes();
    // Owned by the graph and never wired: it drags the form by its background on its own.
    make<WindowDrag>(form);
}

// Returns the step for a piece, making it on first use, so a button and a key that append the same
// text share one step. Pieces are compared by their characters, not by address. The pointer itself
// is kept in m_appendSteps, so the text has to outlive the graph. Just the right side is linked
// here; wireLine links the left side and the result.
THIConcat &TClassMainForm_3237170::appendStep(const char *piece)
{
    for (const AppendStep &step : m_appendSteps) {
        if (std::strcmp(step.piece, piece) == 0)
            return *step.concat;
    }
    auto &store = make<THIValueStore>(TData(std::string(piece)));
    auto &concat = make<THIConcat>();
    pull(concat.right, store.value);
    m_appendSteps.push_back({piece, &concat});
    return concat;
}

void TClassMainForm_3237170::wireLine()
{
    link(lineWriter->output(0), expressionLine->write);

    link(expressionLine->onChange, m_lineChange->input(0));
    link(m_lineChange->output(0), lineCopy->set);
    link(m_lineChange->output(1), m_expressionStore->set);
    // The evaluator is handed the expression on each change of the line, which is why the later
    // request to calculate need not carry it.
    link(m_expressionStore->changed, evaluator->setExpression);

    link(expressionLine->onFocusGained, m_focusOn->run);
    link(m_focusOn->result, m_focusWriterOn->set);
    link(expressionLine->onFocusLost, m_focusOff->run);
    link(m_focusOff->result, m_focusWriterOff->set);

    // Every append step puts its piece after the line's text as of its last change.
    for (const AppendStep &step : m_appendSteps) {
        // With "12" in lineCopy, the "+" step joins "12" and "+" and sends "12+" to lineWriter,
        // which replaces the whole text of the line.
        pull(step.concat->left, lineCopy->value);
        link(step.concat->result, lineWriter->input(0));
    }

    link(m_clearFormat->result, lineWriter->input(0));

    link(lastCharacterRemover->output(0), m_length->run);
    pull(m_length->text, lineCopy->value);
    link(lastCharacterRemover->output(1), m_delete->run);
    pull(m_delete->text, lineCopy->value);
    // The length serves as the position to delete at: for "12+" it is 3, the last character
    // counted from one. The length has to be measured on output 0 first, or the deletion would use
    // the position left from an earlier run.
    pull(m_delete->position, m_length->value);
    link(m_delete->result, lineWriter->input(0));

    // Both archive outputs go straight to lineWriter with no joining step between, so what they
    // send replaces the line instead of being added to it.
    link(archive->output(0), lineWriter->input(0));
    link(archive->output(1), lineWriter->input(0));
}

void TClassMainForm_3237170::wireKeypad()
{
    for (std::size_t i = 0; i < kKeypad.size(); ++i) {
        const KeypadButton &key = kKeypad[i];
        OutputPoint &click = keypad[i]->onClick;
        // There is no default case: an action added to KeypadAction needs a case here, or its
        // buttons stay without a link and clicking them does nothing.
        switch (key.action) {
        case KeypadAction::Append:
            link(click, appendStep(key.piece).run);
            break;
        case KeypadAction::Clear:
            link(click, m_clearFormat->run);
            break;
        case KeypadAction::OpenPower:
            link(click, powerDialog->input(0));
            break;
        case KeypadAction::OpenRoot:
            link(click, rootDialog->input(0));
            break;
        case KeypadAction::OpenExtraFunctions:
            link(click, extraFunctionsDialog->input(0));
            break;
        case KeypadAction::OpenLegend:
            link(click, legendDialog->input(0));
            break;
        case KeypadAction::RemoveLast:
            link(click, lastCharacterRemover->input(0));
            break;
        case KeypadAction::Evaluate:
            link(click, evaluationRequest->run);
            break;
        case KeypadAction::OpenAbout:
            link(click, aboutDialog->input(0));
            break;
        case KeypadAction::OpenMenu:
            link(click, m_mainMenu->popup);
            break;
        case KeypadAction::OpenBitOperations:
            link(click, bitOperationsDialog->input(0));
            break;
        }
    }
}

void TClassMainForm_3237170::wireKeys()
{
    // The key-down handler: keys go to the dispatcher while the line does not have the focus;
    // Enter evaluates while it does. Neither step keeps the key from the focused control.
    link(form.onKeyDown, keyRouting->input(0));
    // The focus test keeps the dispatcher out while the line is being typed in. The focused line
    // takes the character itself, so appending it here as well would turn one press of 5 into
    // "55".
    link(keyRouting->output(0), m_focusIsOff->run);
    pull(m_focusIsOff->left, focusFlagReader->value);
    link(m_focusIsOff->whenTrue, keyDispatcher->input(0));
    link(keyRouting->output(1), m_enterCheck->check);
    // This test wants the flag at 1, the dispatcher's wants it at 0, so the two routes do not both
    // act on the same Enter while the flag stands still.
    link(m_enterCheck->matched, m_focusIsOn->run);
    pull(m_focusIsOn->left, m_focusReaderEnter->value);
    link(m_focusIsOn->whenTrue, evaluationRequest->run);

    // Positions in the matcher vectors, counted apart because each kind has its own. For rows
    // plain, shifted, plain, the third row takes m_keyMatchers[1], not [2].
    std::size_t plain = 0;
    std::size_t shifted = 0;
    for (std::size_t i = 0; i < kDispatchedKeys.size(); ++i) {
        const DispatchedKey &key = kDispatchedKeys[i];
        OutputPoint &dispatch = keyDispatcher->output(static_cast<int>(i));
        OutputPoint *matched = nullptr;
        if (key.shiftedPiece) {
            // Shift alone gives the bracket printed on the key; any other modifiers the digit.
            THIKeyMatcher &withShift = *m_shiftMatchers[shifted];
            THIKeyMatcher &anyModifiers = *m_anyModifierMatchers[shifted];
            ++shifted;
            link(dispatch, withShift.check);
            // The shifted piece is appended whatever the row's action is. The action below applies
            // to the fallback matcher, which is asked just when the first one did not match.
            link(withShift.matched, appendStep(key.shiftedPiece).run);
            link(withShift.unmatched, anyModifiers.check);
            matched = &anyModifiers.matched;
        } else {
            THICase &matcher = *m_keyMatchers[plain++];
            link(dispatch, matcher.check);
            matched = &matcher.matched;
        }
        // From here both kinds of row are treated alike: matched is the output that fires when the
        // key, in the form the row wants, was pressed.
        switch (key.action) {
        case KeyAction::Append:
            link(*matched, appendStep(key.piece).run);
            break;
        case KeyAction::Evaluate:
            link(*matched, evaluationRequest->run);
            break;
        case KeyAction::RemoveLast:
            link(*matched, lastCharacterRemover->input(0));
            break;
        }
    }
}

void TClassMainForm_3237170::wireEvaluation()
{
    // A request carries no value, whichever key or button made it.
    link(evaluationRequest->result, evaluation->input(0));
    // The expression has to be saved before the calculation, because a successful result
    // overwrites the line and the text typed by the user would be gone when the equality is built.
    link(evaluation->output(0), snapshot->set);
    pull(snapshot->source, expressionLine->textValue);
    link(evaluation->output(1), evaluator->calculate);

    // The equality is archived only after a success: a failed evaluation leaves the line as it
    // was, and "2+*3=2+*3" is no equality worth keeping.
    link(evaluator->resultReady, m_resultDelivery->input(0));
    link(m_resultDelivery->output(0), lineWriter->input(0));
    link(m_resultDelivery->output(1), m_equality->run);
    // Argument 1 is read back from the line after output 0 has put the result there. For "2+3" the
    // snapshot holds "2+3", the line becomes "5", and "%2=%1" gives "2+3=5". With the two outputs
    // swapped, the line would still hold the expression and the equality would read "2+3=2+3".
    pull(m_equality->argument(1), expressionLine->textValue);
    pull(m_equality->argument(2), snapshot->value);
    link(m_equality->result, archive->input(0));
}

void TClassMainForm_3237170::wireDialogPieces()
{
    // Indexes into m_dialogPieces. The seven names match the array's size of 7, so a further piece
    // needs a larger array as well.
    enum {
        Exponent,
        Base,
        PowerPiece,
        RootOperand,
        RootPiece,
        ExtraPiece,
        BitPiece
    };
    auto &pieces = m_dialogPieces;

    // Appends a text that changes from one use to the next, unlike appendStep with its fixed
    // pieces. Each call makes a new joining step and links it completely on the spot, because the
    // loop in wireLine has already run and does not know this step.
    const auto appendStored = [this](THIValueStore &store) -> THIConcat & {
        auto &concat = make<THIConcat>();
        pull(concat.left, lineCopy->value);
        pull(concat.right, store.value);
        link(concat.result, lineWriter->input(0));
        return concat;
    };

    link(powerDialog->output(0), pieces[Exponent]->set);
    link(powerDialog->output(1), pieces[Base]->set);
    link(powerDialog->output(2), m_powerInsertion->input(0));
    // The dialog delivers the exponent on output 0 and the base on output 1, while the format
    // wants the base first. With base 2, exponent 3 and "5+" in the line, the format stores "2^3"
    // and the append step then writes "5+2^3". Formatting on the hub's output 0 is what makes the
    // stored piece current before it is appended.
    pull(m_powerFormat->argument(1), pieces[Base]->value);
    pull(m_powerFormat->argument(2), pieces[Exponent]->value);
    link(m_powerInsertion->output(0), m_powerFormat->run);
    link(m_powerFormat->result, pieces[PowerPiece]->set);
    link(m_powerInsertion->output(1), appendStored(*pieces[PowerPiece]).run);

    // The operand comes on output 1 and the signal to insert on output 2. An operand of 9 is
    // stored, formatted to "sqrt(9)" and then appended, in the same two steps as a power.
    link(rootDialog->output(1), pieces[RootOperand]->set);
    link(rootDialog->output(2), m_rootInsertion->input(0));
    pull(m_rootFormat->argument(1), pieces[RootOperand]->value);
    link(m_rootInsertion->output(0), m_rootFormat->run);
    link(m_rootFormat->result, pieces[RootPiece]->set);
    link(m_rootInsertion->output(1), appendStored(*pieces[RootPiece]).run);

    // This dialog and the bit operations dialog hand over a finished piece, so no format is
    // needed: output 0 stores it and output 1 appends it. The piece has to arrive before the
    // signal, or the previous one would be appended.
    link(extraFunctionsDialog->output(0), pieces[ExtraPiece]->set);
    link(extraFunctionsDialog->output(1), appendStored(*pieces[ExtraPiece]).run);

    link(bitOperationsDialog->output(0), pieces[BitPiece]->set);
    link(bitOperationsDialog->output(1), appendStored(*pieces[BitPiece]).run);
}

void TClassMainForm_3237170::wireFrame()
{
    // The creation event: the saved view and float settings are applied, then the focus flag
    // starts at 0, all before the window is shown.
    link(form.onCreate, m_creation->input(0));
    link(m_creation->output(0), m_savedSettings->input(0));
    // Runs the same constant as losing the focus does, so the 0 reaches the shared flag through
    // the link made in wireLine.
    link(m_creation->output(1), m_focusOff->run);

    link(minimizeButton->onClick, form.minimize);
    link(closeButton->onClick, form.closeWindow);
}

void TClassMainForm_3237170::makeChildGraphs()
{
    // Comes after the wiring, so the archive's input and outputs are already linked when its inner
    // graph is built. The dialog containers were given an empty factory and get no graph here.
    archive->createChild();
}

} // namespace velmo
