// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about/aboutdialog.h"
#include "dialogs/legend/legenddialog.h"
#include "elements/core/thiwinexec.h"
#include "elements/widgets/shippedguide.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thilistbox.h"
#include "tests/dialogs/dialogfixture.h"
#include "tests/support/expectedlegend.h"
#include "tests/support/recordingshell.h"
#include "velmo_identity.h"

#include <QScrollBar>
#include <QTest>
#include <QUrl>

namespace velmo {
namespace {

// Drives the legend and about dialogs through the shared dialog fixture and checks what reaches
// the main window's line, the archive and the shell. A test opens a dialog by its container, types
// or clicks in it, then reads those results back. The recording shell is installed for the whole
// of a test, so clicks on the web page button are checked as a list of requested addresses.
class InfoDialogsTest : public DialogFixture
{
protected:
    THIListBox &list() { return *legend().legendList; }
    /// Opens the legend and puts the focus on its list.
    void focusLegendList()
    {
        open(graph().containers.legendDialog);
        list().setFocus();
        // Focus lands only once the window is active, so the helper waits; keys typed sooner could
        // go elsewhere.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list().hasFocus(); }));
    }
    void typeInLegend(int key) { typeInDialog(graph().containers.legendDialog, key); }

    // Declared before the installation that holds its address: members are destroyed in reverse
    // order, so the shell outlives its installation.
    RecordingShell m_shell;
    InstalledService<ShellService> m_installedShell {&Services::setShell, &m_shell};
};

TEST_F(InfoDialogsTest, LegendListShowsTheTwentyFourLinesInOrderInAFixedBox)
{
    open(graph().containers.legendDialog);
    THIListBox &box = list();
    // The count must match before the loop, because the row number also indexes kExpectedLegend.
    ASSERT_EQ(box.count(), static_cast<int>(std::size(kExpectedLegend)));
    for (int row = 0; row < box.count(); ++row)
        EXPECT_EQ(box.item(row)->text(), QString::fromUtf8(kExpectedLegend[row])) << row;
    EXPECT_EQ(box.geometry(), QRect(5, 10, 285, 100));
    // Equal minimum and maximum fix the height at 100 pixels, room for at most five 20-pixel rows,
    // so the vertical scroll bar has to show.
    EXPECT_EQ(box.minimumHeight(), 100);
    EXPECT_EQ(box.maximumHeight(), 100);
    EXPECT_EQ(box.visualItemRect(box.item(0)).height(), 20);
    EXPECT_EQ(box.visualItemRect(box.item(0)).top(), 0) << "line 1 at the top";
    EXPECT_TRUE(box.verticalScrollBar()->isVisible());
    EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
    EXPECT_EQ(box.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(box.isSortingEnabled());
    EXPECT_EQ(box.accessibleName(), QStringLiteral("Расшифровка обозначений"));
    EXPECT_TRUE(box.selectedItems().isEmpty());
}

TEST_F(InfoDialogsTest, LegendKeepsSelectionAndScrollAcrossReopening)
{
    focusLegendList();
    // Twelve presses go well past the five rows that fit, so the list has to scroll and the value
    // saved below is not zero.
    for (int i = 0; i < 12; ++i)
        typeInLegend(Qt::Key_Down);
    const int row = list().currentRow();
    const int scrolled = list().verticalScrollBar()->value();
    EXPECT_GT(row, 5) << "the arrows move through the list";
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(line(), "") << "the main window ignores the arrows";

    legend().form().closeWindow(TData());
    waitForMainWindow();
    open(graph().containers.legendDialog);
    EXPECT_EQ(list().currentRow(), row);
    // The size is asserted first because the next line takes element 0.
    ASSERT_EQ(list().selectedItems().size(), 1);
    EXPECT_EQ(list().selectedItems()[0], list().item(row));
    EXPECT_EQ(list().verticalScrollBar()->value(), scrolled);
}

TEST_F(InfoDialogsTest, KeysInTheLegendListWorkTheCalculatorAndEscapeKeepsItOpen)
{
    focusLegendList();
    typeInLegend(Qt::Key_7);
    EXPECT_EQ(line(), "7");
    typeInLegend(Qt::Key_Plus);
    typeInLegend(Qt::Key_2);
    typeInLegend(Qt::Key_Return);
    EXPECT_EQ(line(), "9");
    // Return acts as the equals key: 7, +, 2 leave the result 9 on the line and put the whole sum
    // in the archive.
    EXPECT_EQ(archive(), (std::vector<std::string> {"7+2=9"}));
    typeInLegend(Qt::Key_Escape);
    EXPECT_TRUE(legend().form().isVisible());
    EXPECT_TRUE(list().hasFocus());
}

TEST_F(InfoDialogsTest, EscapeKeepsTheAboutDialogOpen)
{
    open(graph().containers.aboutDialog);
    typeInDialog(graph().containers.aboutDialog, Qt::Key_Escape);
    EXPECT_TRUE(about().form().isVisible());
    typeInDialog(graph().containers.aboutDialog, Qt::Key_7);
    EXPECT_EQ(line(), "7");
}

TEST_F(InfoDialogsTest, WebPageButtonAsksTheShellOncePerClickAndTheDialogStays)
{
    open(graph().containers.aboutDialog);
    THIImgBtn &button = *about().webPageButton;
    EXPECT_EQ(button.geometry(), QRect(5, 201, 120, 35));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Наш сайт"));
    EXPECT_TRUE(button.toolTip().isEmpty());
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    const std::string address = AboutDialog::pageAddress();
    // Two clicks must give two identical entries, so a repeated address is neither merged nor
    // skipped.
    EXPECT_EQ(m_shell.requested(), (std::vector<std::string> {address, address}));
    EXPECT_TRUE(about().form().isVisible());
    EXPECT_EQ(line(), "");
    EXPECT_EQ(m_boxes.shown().size(), 0u) << "a refused address shows nothing";
}

TEST_F(InfoDialogsTest, PageIsTheBuildOptionOrElseTheShippedGuide)
{
    const std::string address = about().webPage->address();
    EXPECT_EQ(address, AboutDialog::pageAddress());
    // A build that sets its own address must use it unchanged; the local file checks below apply
    // only to the fallback.
    if (kAboutAddress[0] != '\0') {
        EXPECT_EQ(address, kAboutAddress);
        return;
    }
    // StrictMode refuses a malformed address that the tolerant mode would quietly repair.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), shippedGuidePath());
    EXPECT_TRUE(url.toLocalFile().endsWith(QStringLiteral("/share/velmo/guide.html")));
}

} // namespace
} // namespace velmo
