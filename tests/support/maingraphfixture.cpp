// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/maingraphfixture.h"

#include "archive/archivelistview.h"
#include "archive/archivepanel.h"
#include "archive/archiveports.h"
#include "archive/thiarchivelistbox.h"
#include "elements/core/eventgate.h"
#include "elements/core/namedvalues.h"
#include "elements/core/startuplist.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "tests/support/testapplication.h"

#include <QTest>

namespace velmo {

// Drives the whole main window as a user would, with the services around it replaced by fakes, and
// reads back what it shows. A test builds the graph, then opens the event gate and runs the
// start-up actions, and after that sends clicks and keys to the real widgets. The gate, start-up
// list and named values are shared by the whole process, so they are reset around each test.
// Except for `start()` and `shutDown()`, the helpers that use the graph need it to be built
// already.
MainGraphFixture::MainGraphFixture()
{
    // Each graph starts from a fresh process state, as the program does.
    StartupList::clear();
    NamedValues::reset();
    TestApplication::forgetWindowPresses();
}

MainGraphFixture::~MainGraphFixture()
{
    // The window closes while the gate is still open and the fakes are still installed, as those
    // are members and go only after this body.
    shutDown();
    EventGate::close();
    StartupList::clear();
    NamedValues::reset();
}

void MainGraphFixture::build()
{
    m_graph = std::make_unique<MainWindowGraph>();
    TestApplication::watchPresses(m_graph->form);
}

void MainGraphFixture::start()
{
    if (!m_graph)
        build();
    // The gate opens before the start-up actions run, so the events they raise can pass.
    EventGate::open();
    StartupList::run();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_graph->form));
}

void MainGraphFixture::shutDown()
{
    if (!m_graph)
        return;
    // Closing comes first, so whatever reacts to it still finds the graph alive.
    m_graph->form.close();
    m_graph.reset();
}

THIImgBtn *MainGraphFixture::buttonAt(QPoint topLeft) const
{
    // Looks one pixel inside the corner, at (11, 161) for `kOne`, then asks for the exact
    // position, so a point in the middle of a button gives null.
    auto *button = qobject_cast<THIImgBtn *>(m_graph->form.childAt(topLeft + QPoint(1, 1)));
    return button && button->pos() == topLeft ? button : nullptr;
}

void MainGraphFixture::click(QPoint topLeft)
{
    THIImgBtn *button = buttonAt(topLeft);
    // Leaves this call only: in a list of clicks the remaining buttons are still clicked.
    ASSERT_NE(button, nullptr) << "no button at " << topLeft.x() << "," << topLeft.y();
    QTest::mouseClick(button, Qt::LeftButton);
}

void MainGraphFixture::click(std::initializer_list<QPoint> buttons)
{
    for (QPoint button : buttons)
        click(button);
}

void MainGraphFixture::type(int key, Qt::KeyboardModifiers modifiers)
{
    // Sent to the window and not to a widget, so the key takes the usual way to whatever has the
    // focus.
    QTest::keyClick(m_graph->form.windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

void MainGraphFixture::focusLine()
{
    m_graph->controls.expressionLine->setFocus();
    EXPECT_TRUE(m_graph->controls.expressionLine->hasFocus());
}

void MainGraphFixture::focusButton()
{
    THIImgBtn *button = buttonAt(keypad::kOne);
    button->setFocus();
    EXPECT_TRUE(button->hasFocus());
}

std::string MainGraphFixture::line() const
{
    return m_graph->controls.expressionLine->text().toStdString();
}

std::vector<std::string> MainGraphFixture::archive() const
{
    std::vector<std::string> entries;
    const ArchiveModel &model =
        static_cast<ArchivePanel *>(m_graph->containers.archive->child())->list().entries();
    for (int row = 0; row < model.rowCount(); ++row)
        entries.push_back(model.text(row).toStdString());
    return entries;
}

ArchiveListView &MainGraphFixture::archiveView() const
{
    // The cast is unchecked and relies on the archive container holding an `ArchivePanel`.
    auto *panel = static_cast<ArchivePanel *>(m_graph->containers.archive->child());
    return *panel->list().view();
}

void MainGraphFixture::clearArchive()
{
    m_graph->containers.archive->input(ArchivePorts::clear)(TData());
}

void MainGraphFixture::selectArchiveRow(int row)
{
    ArchiveListView &view = archiveView();
    const QModelIndex index = view.model()->index(row, 0);
    // Scrolling comes before `visualRect()`, which is relative to the viewport and would lie
    // outside it for a hidden row.
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

void MainGraphFixture::chooseInArchive(int row, const std::string &caption)
{
    ArchiveListView &view = archiveView();
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    const QPoint at = view.visualRect(index).center();
    // The answer is set before the press, since the menu may open and ask for it during the mouse
    // events.
    m_popup.choose(caption);
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, at);
}

std::vector<std::string> MainGraphFixture::boxTexts() const
{
    std::vector<std::string> texts;
    for (const RecordingMessageBox::Shown &box : m_boxes.shown())
        texts.push_back(box.text);
    return texts;
}

TData MainGraphFixture::focusFlag()
{
    // Returns the value as it is now; a later change of the flag needs a new call.
    return *NamedValues::slot("EditControl");
}

} // namespace velmo
