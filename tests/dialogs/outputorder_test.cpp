// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/bitoperations/bitoperationsdialog.h"
#include "dialogs/extrafunctions/extrafunctionsdialog.h"
#include "dialogs/power/powerdialog.h"
#include "dialogs/root/rootdialog.h"
#include "elements/core/link.h"
#include "elements/core/namedvalues.h"
#include "elements/core/services.h"
#include "elements/core/startuplist.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/thicombobox.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "tests/support/fixedscreen.h"
#include "tests/support/installedservice.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmo {
namespace {

/// One dialog alone in its container, owned by a main window, with every output recorded as
/// "N:value" and whether the dialog was still visible then.
class DialogOutputOrderTest : public testing::Test
{
protected:
    // The startup list is static and outlives a test, so it is emptied before any dialog is built.
    // The owner window is active before that too, since the dialogs are made with it as their
    // owner.
    DialogOutputOrderTest()
    {
        StartupList::clear();
        m_owner.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_owner));
    }
    // The container goes first, while the recorders and the owner window still exist; only then
    // are the shared lists emptied for the next test.
    ~DialogOutputOrderTest() override
    {
        m_container.reset();
        StartupList::clear();
        NamedValues::reset();
    }

    // Makes the container with its dialog inside, connects the outputs, opens the dialog with an
    // empty event and returns once it is the active window. The reference stays valid until the
    // container is replaced or reset.
    template<class Dialog> Dialog &build()
    {
        // Every dialog container has the same three output slots.
        m_container = std::make_unique<THIMultiElement>(portCountsOf<SilentDialogPorts>(),
                                                        DialogGraph::factoryOf<Dialog>(m_owner));
        // The child has to exist before it is dereferenced below.
        m_container->createChild();
        // Linking comes before opening, so that anything sent while the dialog opens would be
        // recorded as well.
        for (int n = 0; n < SilentDialogPorts::outputCount; ++n)
            link(m_container->output(n), m_outputs[n].input);
        // The cast is unchecked; it holds because the factory above was made for the same Dialog
        // type.
        auto &dialog = static_cast<Dialog &>(*m_container->child());
        m_container->input(DialogPorts::open)(TData());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog.form()));
        return dialog;
    }

    // Runs inside the recorder's handler, while the output is being sent, so the visibility noted
    // is that of the moment of sending. A value 16 on output 1 of a visible dialog gives "1:16
    // shown"; an empty value leaves nothing after the colon.
    void note(int output, const TData &value)
    {
        auto *dialog = static_cast<DialogGraph *>(m_container->child());
        m_events.push_back(std::to_string(output) + ":" + value.toText()
                           + (dialog->form().isVisible() ? " shown" : " hidden"));
    }

    FixedScreen m_screen {1280, 1024};
    InstalledService<ScreenService> m_installedScreen {&Services::setScreen, &m_screen};
    THIMainForm m_owner {QStringLiteral("main"), QSize(300, 300)};
    // Events are dropped while the gate is closed, so without this member no output would reach
    // the recorders.
    OpenGate m_gate;
    // Declared before the recorders, whose handlers append to it.
    std::vector<std::string> m_events;
    Recorder m_outputs[3] = {Recorder([this](const TData &v) { note(0, v); }),
                             Recorder([this](const TData &v) { note(1, v); }),
                             Recorder([this](const TData &v) { note(2, v); })};
    std::unique_ptr<THIMultiElement> m_container;
};

TEST_F(DialogOutputOrderTest, PowerHidesThenExponentThenBaseThenDone)
{
    auto &dialog = build<PowerDialog>();
    dialog.baseField->setText(QStringLiteral("2"));
    dialog.exponentField->setText(QStringLiteral("10"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // The dialog is already hidden at the first output; the exponent leaves on output 0 before the
    // base on output 1, and the empty done event comes last.
    EXPECT_EQ(m_events, (std::vector<std::string> {"0:10 hidden", "1:2 hidden", "2: hidden"}));
}

TEST_F(DialogOutputOrderTest, RootSendsTheOperandThenHidesThenDone)
{
    auto &dialog = build<RootDialog>();
    dialog.operandField->setText(QStringLiteral("16"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // Output 0 stays silent here: the operand leaves on output 1, and the window hides between it
    // and the done event.
    EXPECT_EQ(m_events, (std::vector<std::string> {"1:16 shown", "2: hidden"}));
}

TEST_F(DialogOutputOrderTest, ExtraFunctionsSendsThePieceThenDoneThenHides)
{
    auto &dialog = build<ExtraFunctionsDialog>();
    dialog.functionBox->setCurrentIndex(1);
    dialog.argumentField->setText(QStringLiteral("30"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_EQ(m_events, (std::vector<std::string> {"0:sin(30) shown", "1: shown"}));
    // Both events saw the window shown, so the hiding can only be checked after the click has
    // returned.
    EXPECT_FALSE(dialog.form().isVisible());
}

TEST_F(DialogOutputOrderTest, BitOperationsSendsThePieceThenDoneThenHides)
{
    auto &dialog = build<BitOperationsDialog>();
    dialog.operationBox->setCurrentIndex(0);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    // The piece is " and " with its own spaces, so the first entry has two spaces before "shown":
    // one from the piece, one from note().
    EXPECT_EQ(m_events, (std::vector<std::string> {"0: and  shown", "1: shown"}));
    EXPECT_FALSE(dialog.form().isVisible());
}

TEST_F(DialogOutputOrderTest, EnterRunsTheSameActionAndEscapeSendsNothing)
{
    auto &dialog = build<RootDialog>();
    dialog.operandField->setText(QStringLiteral("9"));
    dialog.operandField->setFocus();
    // The key goes to the native window rather than to the field, so it takes the route a real key
    // press takes through the focused widget.
    QTest::keyClick(dialog.form().windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(m_events.empty());
    EXPECT_FALSE(dialog.form().isVisible());
    // The same dialog is opened again without refilling it; the 9 typed before Escape must still
    // be in the field for the last check to hold.
    m_container->input(DialogPorts::open)(TData());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog.form()));
    dialog.operandField->setFocus();
    QTest::keyClick(dialog.form().windowHandle(), Qt::Key_Return);
    ASSERT_EQ(m_events.size(), 2u);
    EXPECT_EQ(m_events[0], "1:9 shown");
}

} // namespace
} // namespace velmo
