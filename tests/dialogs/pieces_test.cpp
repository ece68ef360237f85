// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/bitoperations/bitoperationsdialog.h"
#include "dialogs/extrafunctions/extrafunctionsdialog.h"
#include "dialogs/power/powerdialog.h"
#include "dialogs/root/rootdialog.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/thicombobox.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "tests/dialogs/dialogfixture.h"

#include <QAbstractItemView>
#include <QTest>

#include <functional>

namespace velmo {
namespace {

// Checks the text each piece dialog adds to the calculator's line when it is confirmed, and that
// leaving it any other way adds nothing. Most tests go through build(), which starts from an empty
// line, so the line afterwards holds just the new piece. The dialogs keep their fields and choices
// between openings within a test; several tests rely on this by leaving the fill step empty or by
// expecting an earlier choice to survive.
class DialogPiecesTest : public DialogFixture
{
protected:
    /// Empties the line, opens the dialog from its button on the main window, lets `fill` set
    /// its fields and runs `confirm`; then waits for the main window.
    void build(QPoint opener, const std::function<void()> &fill,
               const std::function<void()> &confirm)
    {
        click(keypad::kClear);
        click(opener);
        fill();
        confirm();
        waitForMainWindow();
    }

    // Sets both fields each time, so an empty string wipes what an earlier row left there.
    void powerWith(const char *base, const char *exponent)
    {
        power().baseField->setText(QString::fromUtf8(base));
        power().exponentField->setText(QString::fromUtf8(exponent));
    }
    /// Chooses the item `index` of `box` as the user does (-1: none chosen yet).
    static void choose(THIComboBox *box, int index) { box->setCurrentIndex(index); }

    // A mouse click leaves by the button's own path, unlike enterIn(), which goes through the
    // keyboard; it serves for Cancel buttons too.
    void clickOk(THIImgBtn *button) { QTest::mouseClick(button, Qt::LeftButton); }
    /// Enter with the focus on `control` of the dialog in `container`.
    void enterIn(THIMultiElement *container, QWidget *control)
    {
        control->setFocus();
        typeInDialog(container, Qt::Key_Return);
    }
};

TEST_F(DialogPiecesTest, PowerDialogAppendsBaseCaretExponent)
{
    // The fields are joined as typed, with no trimming, checking or added brackets: "2 " keeps its
    // space, two empty fields give a bare "^", and 1+1 stays without parentheses.
    const struct
    {
        const char *base;
        const char *exponent;
        const char *piece;
    } rows[] = {
        {"2", "10", "2^10"},
        {"", "", "^"},
        {"2 ", "3", "2 ^3"},
        {"1+1", "(-1)", "1+1^(-1)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.piece);
        build(
            openers::kPower, [&] { powerWith(row.base, row.exponent); },
            [&] { clickOk(power().okButton); });
        EXPECT_EQ(line(), row.piece);
    }
}

TEST_F(DialogPiecesTest, RootDialogAppendsSqrtOfTheOperand)
{
    // std::pair deduces const char * for both literals, so the entries share one type although the
    // texts differ in length.
    for (const auto &[operand, piece] :
         {std::pair {"16", "sqrt(16)"}, std::pair {"", "sqrt()"}, std::pair {"x", "sqrt(x)"}}) {
        SCOPED_TRACE(piece);
        build(
            openers::kRoot, [&] { root().operandField->setText(QString::fromUtf8(operand)); },
            [&] { clickOk(root().okButton); });
        EXPECT_EQ(line(), piece);
    }
}

TEST_F(DialogPiecesTest, ExtraFunctionsDialogAppendsNameAndArgument)
{
    // The index picks the name and the argument goes between parentheses unchecked: index 1 with
    // 30 gives "sin(30)". With nothing chosen the name is empty but the parentheses remain, so -1
    // with 30 gives "(30)".
    const struct
    {
        int function; // -1: none chosen
        const char *argument;
        const char *piece;
    } rows[] = {
        {1, "30", "sin(30)"}, {0, "5", "Sqr(5)"},  {2, "", "cos()"}, {3, "1+2", "tg(1+2)"},
        {5, "1", "asin(1)"},  {6, "1", "acos(1)"}, {4, "", "ctg()"}, {-1, "30", "(30)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.piece);
        build(
            openers::kExtraFunctions,
            [&] {
                // An index of -1 clears the choice left by the row before, which would otherwise
                // put that row's name in front.
                choose(extraFunctions().functionBox, row.function);
                extraFunctions().argumentField->setText(QString::fromUtf8(row.argument));
            },
            [&] { clickOk(extraFunctions().okButton); });
        EXPECT_EQ(line(), row.piece);
    }
}

TEST_F(DialogPiecesTest, BitOperationsDialogAppendsTheOperatorBetweenSpaces)
{
    // The spaces belong to the piece and not to the operator's name, so with nothing chosen the
    // two spaces are still added.
    for (const auto &[operation, piece] : {std::pair {0, " and "}, std::pair {1, " or "},
                                           std::pair {2, " xor "}, std::pair {-1, "  "}}) {
        SCOPED_TRACE(piece);
        build(
            openers::kBitOperations, [&] { choose(bitOperations().operationBox, operation); },
            [&] { clickOk(bitOperations().okButton); });
        EXPECT_EQ(line(), piece);
    }
    // The rounds above began with an empty line; this part shows the piece going after what is
    // already there, 5 and then " xor ".
    click({keypad::kClear});
    type(Qt::Key_5);
    click(openers::kBitOperations);
    choose(bitOperations().operationBox, 2);
    clickOk(bitOperations().okButton);
    EXPECT_EQ(line(), "5 xor ");
}

TEST_F(DialogPiecesTest, EnterInAnyControlActsAsOk)
{
    build(
        openers::kPower, [&] { powerWith("2", "10"); },
        [&] { enterIn(graph().containers.powerDialog, power().baseField); });
    EXPECT_EQ(line(), "2^10");
    // Nothing is filled in, so the 2 and 10 of the first round must still be in the fields. The
    // line was cleared by build(), so "2^10" is a newly sent piece.
    build(
        openers::kPower, [] {},
        [&] { enterIn(graph().containers.powerDialog, power().exponentField); });
    EXPECT_EQ(line(), "2^10");
    build(
        openers::kRoot, [&] { root().operandField->setText(QStringLiteral("16")); },
        [&] { enterIn(graph().containers.rootDialog, root().operandField); });
    EXPECT_EQ(line(), "sqrt(16)");
    build(
        openers::kExtraFunctions,
        [&] {
            choose(extraFunctions().functionBox, 1);
            extraFunctions().argumentField->setText(QStringLiteral("30"));
        },
        [&] { enterIn(graph().containers.extraFunctionsDialog, extraFunctions().argumentField); });
    EXPECT_EQ(line(), "sin(30)");
    build(
        openers::kBitOperations, [&] { choose(bitOperations().operationBox, 0); },
        [&] { enterIn(graph().containers.bitOperationsDialog, bitOperations().okButton); });
    EXPECT_EQ(line(), " and ");
    // Enter confirms even with the focus on Cancel; it does not press that button. The piece is
    // again " and " because the choice of the round before is kept.
    build(
        openers::kBitOperations, [] {},
        [&] { enterIn(graph().containers.bitOperationsDialog, bitOperations().cancelButton); });
    EXPECT_EQ(line(), " and ");
}

// The drop-down list is a window of its own; one Enter there chooses the highlighted item and
// runs OK with it, and Escape there closes the list and cancels the dialog.
TEST_F(DialogPiecesTest, EnterAndEscapeInTheOpenListActOnTheDialog)
{
    // `highlighted` is the item marked in the open list before the key, `chosen` the index the box
    // must have afterwards. The order of the rows matters: the Escape rows expect 2 because the
    // earlier Enter rows left both boxes there, while their own highlighted items, 4 and 0, must
    // not be taken over.
    const struct
    {
        const char *what;
        QPoint opener;
        std::function<THIComboBox *()> box;
        int highlighted;
        Qt::Key key;
        const char *line;
        int chosen;
    } rows[] = {
        {"Enter, extra functions", openers::kExtraFunctions,
         [&] { return extraFunctions().functionBox; }, 1, Qt::Key_Return, "sin(30)", 1},
        {"Enter, bit operations", openers::kBitOperations,
         [&] { return bitOperations().operationBox; }, 2, Qt::Key_Return, " xor ", 2},
        {"keypad Enter", openers::kExtraFunctions, [&] { return extraFunctions().functionBox; }, 2,
         Qt::Key_Enter, "cos(30)", 2},
        {"Escape, extra functions", openers::kExtraFunctions,
         [&] { return extraFunctions().functionBox; }, 4, Qt::Key_Escape, "", 2},
        {"Escape, bit operations", openers::kBitOperations,
         [&] { return bitOperations().operationBox; }, 0, Qt::Key_Escape, "", 2},
    };
    // Set once for every row, since the dialog keeps its argument between openings; the bit
    // operations rows do not use it.
    extraFunctions().argumentField->setText(QStringLiteral("30"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        THIComboBox *box = row.box();
        build(
            row.opener,
            [&] {
                box->setFocus();
                box->showPopup();
                QWidget *list = box->view()->window();
                // The list needs to be on screen before the confirm step sends a key to its
                // window.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
                // This moves the highlight in the view and leaves the box's own index alone, so
                // what the key does with the highlighted item can be told apart.
                box->view()->setCurrentIndex(box->model()->index(row.highlighted, 0));
            },
            [&] { QTest::keyClick(box->view()->window()->windowHandle(), row.key); });
        EXPECT_EQ(line(), row.line);
        EXPECT_FALSE(box->view()->isVisible());
        // The dialog must be gone after both keys: Enter has confirmed it and Escape has cancelled
        // it.
        EXPECT_FALSE(box->window()->isVisible());
        EXPECT_EQ(box->currentIndex(), row.chosen);
    }
}

TEST_F(DialogPiecesTest, EscapeCancelAndTheCloseBoxDeliverNothing)
{
    // The line starts at "1", so a line that was cleared would be noticed as well as one that was
    // added to. That is also why the loop opens the dialog itself instead of using build().
    click(keypad::kOne);
    const struct
    {
        const char *way;
        std::function<void()> run;
    } ways[] = {
        {"Escape in a field",
         [&] {
             power().baseField->setFocus();
             typeInDialog(graph().containers.powerDialog, Qt::Key_Escape);
         }},
        {"Escape on the OK button",
         [&] {
             power().okButton->setFocus();
             typeInDialog(graph().containers.powerDialog, Qt::Key_Escape);
         }},
        {"Cancel",
         [&] {
             clickOk(power().cancelButton);
         }},
        {"close box",
         [&] {
             power().form().close();
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        click(openers::kPower);
        // With both fields filled, a piece sent by mistake would show up as "12^10".
        powerWith("2", "10");
        way.run();
        // Checked before waiting, so the dialog has to hide during the action itself.
        EXPECT_FALSE(power().form().isVisible());
        waitForMainWindow();
        EXPECT_EQ(line(), "1");
    }
}

TEST_F(DialogPiecesTest, OkTwiceAppendsTheSamePieceTwice)
{
    build(
        openers::kPower, [&] { powerWith("2", "10"); }, [&] { clickOk(power().okButton); });
    // build() would clear the line, so the second opening is done by hand. The fields are not
    // refilled either: the kept 2 and 10 produce the same piece again, right behind the first.
    click(openers::kPower);
    clickOk(power().okButton);
    EXPECT_EQ(line(), "2^102^10");
}

TEST_F(DialogPiecesTest, DigitsTypedInAPieceDialogStayThere)
{
    MainWindowGraph &g = graph();
    for (THIMultiElement *container :
         {g.containers.powerDialog, g.containers.rootDialog, g.containers.extraFunctionsDialog,
          g.containers.bitOperationsDialog, g.containers.baseConversionDialog}) {
        SCOPED_TRACE(dialogOf(container).form().windowTitle().toStdString());
        open(container);
        typeInDialog(container, Qt::Key_7);
        // M is a calculator key too: from the legend or the about dialog it adds " mod ", so an
        // empty line shows that both the digit and the operator stayed in the dialog.
        typeInDialog(container, Qt::Key_M);
        dialogOf(container).form().closeWindow(TData());
        waitForMainWindow();
        EXPECT_EQ(line(), "");
    }
}

TEST_F(DialogPiecesTest, DigitsTypedInTheAboutAndLegendDialogsReachTheLine)
{
    MainWindowGraph &g = graph();
    for (THIMultiElement *container : {g.containers.aboutDialog, g.containers.legendDialog}) {
        SCOPED_TRACE(dialogOf(container).form().windowTitle().toStdString());
        // Cleared for each dialog, otherwise the second round would find the "7 mod " of the first
        // in front of its own.
        click(keypad::kClear);
        open(container);
        typeInDialog(container, Qt::Key_7);
        typeInDialog(container, Qt::Key_M);
        // The keys act on the calculator without closing the dialog they were typed in.
        EXPECT_TRUE(dialogOf(container).form().isVisible());
        EXPECT_EQ(line(), "7 mod ");
        dialogOf(container).form().closeWindow(TData());
        waitForMainWindow();
    }
}

} // namespace
} // namespace velmo
