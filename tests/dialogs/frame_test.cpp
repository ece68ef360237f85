// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/extrafunctions/extrafunctionsdialog.h"
#include "dialogs/legend/legenddialog.h"
#include "dialogs/power/powerdialog.h"
#include "elements/core/eventgate.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/thicombobox.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimage.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thilistbox.h"
#include "tests/dialogs/dialogfixture.h"
#include "tests/support/expectedlegend.h"

#include <QKeyEvent>
#include <QTest>

#include <string>
#include <vector>

namespace velmo {
namespace {

// One dialog's expected frame, matched by index with dialogContainers(). The picture is at least
// as large as the client area in each row, so it is checked separately from the form's size.
struct DialogRow
{
    const char *caption;
    QSize client;
    bool minimizeBox;
    QSize picture;
    QColor background;
};

// An invalid colour serves as a marker: such rows are compared with the main form's own button
// colour, looked up when the test runs.
const QColor kButtonFace = QColor();

// In the main graph's creation order: power, root, extra functions, about, legend, bit
// operations, base conversion. The client areas are the same whatever frame a window manager
// draws round them.
const DialogRow kDialogs[] = {
    {"x^y", {193, 144}, false, {200, 150}, kButtonFace},
    {"корень", {179, 98}, false, {182, 111}, kButtonFace},
    {"Доп. действия", {197, 130}, false, {200, 130}, kButtonFace},
    {"О программе", {300, 261}, true, {300, 300}, kButtonFace},
    {"Расшифровка обозначений", {294, 125}, false, {300, 150}, QColor(0, 128, 128)},
    {"Битовые операции", {195, 85}, false, {200, 106}, kButtonFace},
    {"Перевод чисел в другие системы", {318, 135}, false, {320, 135}, kButtonFace},
};

// Centred on the screen by its outer size: the client area and the frame the window system
// reports round it.
QPoint centredOnTheScreen(const QWidget &form)
{
    const QSize outer = form.frameGeometry().size();
    // Assumes a 1280 x 1024 screen and rounds halves down. A 193 x 144 window without a frame
    // would stand at (543, 440).
    return QPoint((1280 - outer.width()) / 2, (1024 - outer.height()) / 2);
}

using DialogFrameTest = DialogFixture;

TEST_F(DialogFrameTest, HiddenAtStartWithNothingDecodedThenCentredWhenShown)
{
    const std::vector<THIMultiElement *> containers = dialogContainers();
    // The loop indexes kDialogs by container, so differing lengths must stop the test here.
    ASSERT_EQ(containers.size(), std::size(kDialogs));
    for (std::size_t i = 0; i < containers.size(); ++i) {
        const DialogRow &row = kDialogs[i];
        SCOPED_TRACE(row.caption);
        // The typed accessors would make the controls and spoil the hasControls() check below, so
        // the plain dialogOf() is used.
        DialogGraph &dialog = dialogOf(containers[i]);
        THIMainForm &form = dialog.form();
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(form.testAttribute(Qt::WA_WState_Created)) << "no native window yet";
        EXPECT_FALSE(dialog.hasControls()) << "controls made before anyone asked";

        open(containers[i]);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.size(), row.client);
        EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not resizable";
        // The expected position is worked out afresh on each poll, since the window system may
        // report the frame only after the window is shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.pos() == centredOnTheScreen(form); }))
            << form.pos().x() << "," << form.pos().y();
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(form.parentWidget(), &graph().form);
        EXPECT_EQ(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), row.minimizeBox);
        EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Equal cache keys mean the dialog shares the main form's icon, not merely one that looks
        // alike.
        EXPECT_EQ(form.windowIcon().cacheKey(), graph().form.windowIcon().cacheKey());
        // QFont reports the family that was requested, so this holds even where the font isn't
        // installed.
        EXPECT_EQ(form.font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(form.font().pointSize(), 8);
        const QColor colour = row.background.isValid()
            ? row.background
            : graph().form.palette().color(QPalette::Button);
        EXPECT_EQ(form.palette().color(QPalette::Window), colour);
        ASSERT_TRUE(dialog.hasControls());
        EXPECT_EQ(dialog.background().geometry(), QRect(QPoint(0, 0), row.picture));
        // Polled because the picture may not be decoded yet when the window becomes active.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.background().pictureDecoded(); }));

        form.closeWindow(TData());
        EXPECT_FALSE(form.isVisible());
        waitForMainWindow();
    }
}

// The controls are made at the first opening; what that opening shows is what a dialog made at
// start-up showed: its fields as preset, no list item chosen, and a Tab order in creation order.
TEST_F(DialogFrameTest, FirstOpeningShowsThePresetContents)
{
    // The field texts are listed in the order findChildren returns them. For the conversion dialog
    // that is target, result, source and number, the order in which its controls are created.
    const struct
    {
        THIMultiElement *container;
        std::vector<const char *> fields;
        int lists;
    } rows[] = {
        {graph().containers.powerDialog, {"", ""}, 0},
        {graph().containers.rootDialog, {""}, 0},
        {graph().containers.extraFunctionsDialog, {""}, 1},
        {graph().containers.aboutDialog, {}, 0},
        {graph().containers.bitOperationsDialog, {}, 1},
        {graph().containers.baseConversionDialog, {"ABCDEF", "", "0123456789", "9"}, 0},
    };
    for (const auto &row : rows) {
        DialogGraph &dialog = dialogOf(row.container);
        SCOPED_TRACE(dialog.form().windowTitle().toStdString());
        open(row.container);
        std::vector<std::string> texts;
        for (const THIEdit *field : dialog.form().findChildren<THIEdit *>())
            texts.push_back(field->text().toStdString());
        // Whole lists are compared, so a missing or an extra field fails as well as a wrong text.
        EXPECT_EQ(texts, std::vector<std::string>(row.fields.begin(), row.fields.end()));
        const QList<THIComboBox *> lists = dialog.form().findChildren<THIComboBox *>();
        EXPECT_EQ(lists.size(), row.lists);
        for (const THIComboBox *list : lists)
            EXPECT_EQ(list->currentIndex(), -1);
        dialog.form().closeWindow(TData());
        waitForMainWindow();
    }
    // Handled apart from the table because its content is a list box, checked by its number of
    // items and its empty selection.
    open(graph().containers.legendDialog);
    EXPECT_EQ(legend().legendList->count(), static_cast<int>(std::size(kExpectedLegend)));
    EXPECT_TRUE(legend().legendList->selectedItems().isEmpty());
}

// A key-down handed to a dialog's window before the dialog was ever opened does what it always
// did: the about and legend dialogs pass it to the main window, Enter confirms the empty fields
// of a piece dialog, Escape and the conversion dialog deliver nothing. The dialog stays hidden.
TEST_F(DialogFrameTest, KeyFromADialogNeverOpenedActsAsBefore)
{
    // Expected text of the line after one key, starting from an empty line. No row opens its
    // dialog, so the controls don't exist unless the key itself causes them to be made.
    const struct
    {
        THIMultiElement *container;
        Qt::Key key;
        const char *line;
    } rows[] = {
        {graph().containers.aboutDialog, Qt::Key_5, "5"},
        {graph().containers.legendDialog, Qt::Key_7, "7"},
        {graph().containers.powerDialog, Qt::Key_Return, "^"},
        {graph().containers.rootDialog, Qt::Key_Escape, ""},
        {graph().containers.extraFunctionsDialog, Qt::Key_Return, "()"},
        {graph().containers.bitOperationsDialog, Qt::Key_Return, "  "},
        {graph().containers.baseConversionDialog, Qt::Key_5, ""},
    };
    for (const auto &row : rows) {
        THIMainForm &form = dialogOf(row.container).form();
        SCOPED_TRACE(form.windowTitle().toStdString());
        // All rows write to the same line, so what the previous one left must be cleared before
        // the next comparison.
        click(keypad::kClear);
        ASSERT_EQ(line(), "");
        // The event goes straight to the form: a dialog that was never opened has no native window
        // through which a key could be delivered.
        form.handKeyDown(QKeyEvent(QEvent::KeyPress, row.key, Qt::NoModifier));
        EXPECT_EQ(line(), row.line);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(DialogFrameTest, IntegerZeroHidesAndAnyOtherValueOpens)
{
    THIMultiElement *container = graph().containers.rootDialog;
    THIMainForm &form = dialogOf(container).form();
    // The text "0" is not the integer 0 and must open the dialog; only the integer two lines down
    // hides it.
    container->input(DialogPorts::open)(TData("0"));
    EXPECT_TRUE(form.isVisible());
    container->input(DialogPorts::open)(TData(0));
    EXPECT_FALSE(form.isVisible());
    waitForMainWindow();
}

TEST_F(DialogFrameTest, OpeningAnOpenDialogChangesNothingElse)
{
    open(graph().containers.powerDialog);
    THIMainForm &form = power().form();
    // This text and the off-centre position below are traces that a second opening would wipe out
    // if it reset the fields or centred the form again.
    power().baseField->setText(QStringLiteral("2"));
    form.move(100, 120);
    open(graph().containers.powerDialog);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), QPoint(100, 120));
    EXPECT_EQ(power().baseField->text(), QStringLiteral("2"));
    EXPECT_EQ(line(), "");
}

TEST_F(DialogFrameTest, ContentsKeptWhicheverWayTheDialogWasLeft)
{
    // Each way of leaving gets a full cycle of opening, filling, leaving and reopening, with both
    // fields checked after the reopening.
    for (const std::string way : {"OK", "Cancel", "Escape", "close box"}) {
        SCOPED_TRACE(way);
        open(graph().containers.powerDialog);
        power().baseField->setText(QStringLiteral("2"));
        power().exponentField->setText(QStringLiteral("10"));
        if (way == "OK")
            QTest::mouseClick(power().okButton, Qt::LeftButton);
        else if (way == "Cancel")
            QTest::mouseClick(power().cancelButton, Qt::LeftButton);
        else if (way == "Escape")
            typeInDialog(graph().containers.powerDialog, Qt::Key_Escape);
        else
            EXPECT_FALSE(power().form().close());
        // Holds for the close box too, where close() returns false: the form refuses Qt's close
        // yet hides itself.
        EXPECT_FALSE(power().form().isVisible());
        waitForMainWindow();
        open(graph().containers.powerDialog);
        EXPECT_EQ(power().baseField->text(), QStringLiteral("2"));
        EXPECT_EQ(power().exponentField->text(), QStringLiteral("10"));
        // Leaves the dialog closed, so that the next way starts with a real opening.
        power().form().closeWindow(TData());
        waitForMainWindow();
    }
}

TEST_F(DialogFrameTest, ChosenFunctionKeptForTheNextOpening)
{
    open(graph().containers.extraFunctionsDialog);
    // Index 2 is the entry "cos", as the check after reopening confirms. The choice and the
    // argument must survive OK, not just a cancelled dialog.
    extraFunctions().functionBox->setCurrentIndex(2);
    extraFunctions().argumentField->setText(QStringLiteral("45"));
    QTest::mouseClick(extraFunctions().okButton, Qt::LeftButton);
    waitForMainWindow();
    open(graph().containers.extraFunctionsDialog);
    EXPECT_EQ(extraFunctions().functionBox->currentText(), QStringLiteral("cos"));
    EXPECT_EQ(extraFunctions().argumentField->text(), QStringLiteral("45"));
}

// Whatever had the focus before, the line has it once a dialog closes, and the focus flag with it:
// keys typed at once go into the line.
TEST_F(DialogFrameTest, TheLineHasTheFocusWhenADialogCloses)
{
    for (THIMultiElement *container : dialogContainers()) {
        // Each of the seven dialogs is tried from both starting points, so a dialog that merely
        // restored the earlier focus would fail in the button case.
        for (const bool lineFocused : {false, true}) {
            SCOPED_TRACE(dialogOf(container).form().windowTitle().toStdString()
                         + (lineFocused ? ", line focused" : ", button focused"));
            focusLineOrButton(lineFocused);
            open(container);
            // close() reports false although the dialog goes away, as with the close box in the
            // test above.
            EXPECT_FALSE(dialogOf(container).form().close());
            waitForMainWindow();
            // Focus may settle only after the window is active, so it is polled; the flag is read
            // after that.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return graph().controls.expressionLine->hasFocus(); }));
            EXPECT_EQ(focusFlag().integerPart(), 1);
        }
    }
    // Emptied first so that the final comparison sees these two keys alone. Text appearing twice
    // would mean that both the line and the main window had handled a key.
    graph().controls.expressionLine->setText(QString());
    type(Qt::Key_S);
    type(Qt::Key_7);
    EXPECT_EQ(line(), "s7") << "typed by the line alone, not appended as well";
}

TEST_F(DialogFrameTest, ClosingTheMainWindowHidesEveryDialogFirst)
{
    // Two dialogs are open at once, so the close has more than one to hide; the loop then covers
    // the unopened ones as well.
    open(graph().containers.powerDialog);
    open(graph().containers.legendDialog);
    graph().form.close();
    for (THIMultiElement *container : dialogContainers())
        EXPECT_FALSE(dialogOf(container).form().isVisible());
    // Closing the main window must also leave the event gate shut, not only hide the windows.
    EXPECT_FALSE(EventGate::isOpen());
}

} // namespace
} // namespace velmo
