#pragma once

#include "elements/core/elementowner.h"

#include <array>
#include <vector>

namespace velmo {

class THIPopupMenu;
class THICase;
class THICompare;
class THIConcat;
class THIConstant;
class THIDelete;
class THIEdit;
class THIFormat;
class THIHub;
class THIImgBtn;
class THIKeyMatcher;
class THILength;
class THIMainForm;
class THIMathParse;
class THIMultiElement;
class THISettingsValue;
class THISharedValue;
class THIValueStore;

/// The main window's graph: the skinned window, its keypad, title buttons and expression line,
/// the evaluator, the archive panel and the dialogs' containers, and the small elements that wire
/// them. The constructor makes every element in its documented order, with the event gate still
/// closed, and then wires the links; the elements are freed in reverse order.
///
/// The elements are public so that tests can drive the graph as a user would.
class TClassMainForm_3237170 : public ElementOwner
{
public:
    TClassMainForm_3237170();
    ~TClassMainForm_3237170() override;

    // Windows and controls.
    THIMainForm &form;
    std::vector<THIImgBtn *> keypad; ///< in the order of the keypad table
    THIImgBtn *minimizeButton = nullptr;
    THIImgBtn *floatOnButton = nullptr;
    THIImgBtn *floatOffButton = nullptr;
    THIImgBtn *closeButton = nullptr;
    THIEdit *expressionLine = nullptr;

    // Evaluation and the child graphs.
    THIMathParse *evaluator = nullptr;
    THIMultiElement *archive = nullptr;
    THIMultiElement *powerDialog = nullptr;
    THIMultiElement *rootDialog = nullptr;
    THIMultiElement *extraFunctionsDialog = nullptr;
    THIMultiElement *aboutDialog = nullptr;
    THIMultiElement *legendDialog = nullptr;
    THIMultiElement *bitOperationsDialog = nullptr;
    THIMultiElement *baseConversionDialog = nullptr;

    // The expression line's entries.
    THIHub *lineWriter = nullptr;             ///< the one entry that sets the line's text
    THIValueStore *lineCopy = nullptr;        ///< the line's text as of its last change
    THIValueStore *snapshot = nullptr;        ///< the expression being evaluated
    THIHub *evaluation = nullptr;             ///< snapshot, then evaluate
    THIConstant *evaluationRequest = nullptr; ///< every request reaches the evaluator empty
    THIHub *lastCharacterRemover = nullptr;
    THIHub *keyRouting = nullptr; ///< the main window's key-down handler
    THIHub *keyDispatcher = nullptr;
    THISharedValue *focusFlagReader = nullptr; ///< `EditControl`, read by the key routing

private:
    void makeElements();
    void wireLine();
    void wireKeypad();
    void wireKeys();
    void wireEvaluation();
    void wireDialogPieces();
    void wireFrame();
    void makeMenuAndModes();
    void wireMenuAndModes();
    void makeChildGraphs();

    THIConcat &appendStep(const char *piece);

    // Elements that only the wiring needs.
    struct AppendStep
    {
        const char *piece;
        THIConcat *concat;
    };
    std::vector<AppendStep> m_appendSteps;
    THIHub *m_lineChange = nullptr;
    THIValueStore *m_expressionStore = nullptr;
    THIHub *m_creation = nullptr;
    THIHub *m_powerInsertion = nullptr;
    THIHub *m_rootInsertion = nullptr;
    std::array<THIValueStore *, 7> m_dialogPieces {};
    THIFormat *m_clearFormat = nullptr;
    THIFormat *m_powerFormat = nullptr;
    THIFormat *m_rootFormat = nullptr;
    THIFormat *m_equality = nullptr;
    THILength *m_length = nullptr;
    THIDelete *m_delete = nullptr;
    THIConstant *m_focusOn = nullptr;
    THIConstant *m_focusOff = nullptr;
    THISharedValue *m_focusWriterOn = nullptr;
    THISharedValue *m_focusWriterOff = nullptr;
    THISharedValue *m_focusReaderEnter = nullptr;
    THICompare *m_focusIsOff = nullptr;
    THICompare *m_focusIsOn = nullptr;
    THICase *m_enterCheck = nullptr;
    std::vector<THICase *> m_keyMatchers;
    std::vector<THIKeyMatcher *> m_shiftMatchers;
    std::vector<THIKeyMatcher *> m_anyModifierMatchers;
    THIHub *m_resultDelivery = nullptr;

    // The main menu, the view and float modes and their saved settings.
    THIPopupMenu *m_mainMenu = nullptr;
    THIHub *m_menuDispatcher = nullptr;
    THIHub *m_normalView = nullptr;
    THIHub *m_liteView = nullptr;
    THIHub *m_floatOn = nullptr;
    THIHub *m_floatOff = nullptr;
    THIHub *m_savedSettings = nullptr;     ///< applies them, from the creation event
    std::vector<THICase *> m_menuMatchers; ///< in dispatch order
    THICase *m_savedViewIsNormal = nullptr;
    THICase *m_savedViewIsLite = nullptr;
    THICase *m_savedFloatIsOn = nullptr;
    THICase *m_savedFloatIsOff = nullptr;
    THIConstant *m_normalHeight = nullptr;
    THIConstant *m_liteHeight = nullptr;
    THIConstant *m_alwaysOnTop = nullptr;
    THIConstant *m_normalOrder = nullptr;
    THISettingsValue *m_savedView = nullptr;
    THISettingsValue *m_savedFloat = nullptr;
    THISettingsValue *m_savedFloatAgain = nullptr;
    THISettingsValue *m_viewWriterNormal = nullptr;
    THISettingsValue *m_viewWriterLite = nullptr;
    THISettingsValue *m_floatWriterOn = nullptr;
    THISettingsValue *m_floatWriterOff = nullptr;
};

} // namespace velmo
