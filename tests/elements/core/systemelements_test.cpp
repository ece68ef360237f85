// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/link.h"
#include "elements/core/thipopupmenu.h"
#include "elements/core/thiwinexec.h"
#include "tests/support/installedservice.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"
#include "tests/support/recordingshell.h"
#include "tests/support/scriptedpopupmenu.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Checks the elements that reach the system through replaceable services: the popup menu and the
// opener. Fakes are installed in place of the real menu and shell, so no window opens and each
// request can be read back. Menu text is first split into flat items, then shown through the fake,
// whose scripted answers decide what the element reports.
std::vector<std::string> captionsOf(const std::vector<MenuItem> &items)
{
    std::vector<std::string> captions;
    for (const MenuItem &item : items) {
        EXPECT_TRUE(item.children.empty());
        captions.push_back(item.caption);
    }
    return captions;
}

TEST(PopupMenuItemsTest, OneItemPerLineWithEmptyLinesDropped)
{
    using Captions = std::vector<std::string>;
    // Line ends separate items and never create one: "a", a blank line and "b" give two captions,
    // and text made of line ends alone gives none. The last line counts with or without a line end
    // after it.
    const struct
    {
        const char *text;
        Captions captions;
    } rows[] = {
        {"Двоичная\r\nВосьмиричная\r\n", {"Двоичная", "Восьмиричная"}},
        {"a\r\n\r\nb", {"a", "b"}},
        {"\r\n\r\n", {}},
        {"", {}},
        {"один", {"один"}},
        // Only CR LF ends a line; a lone LF or CR is part of the caption.
        {"a\nb\r\nc\r", {"a\nb", "c\r"}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(captionsOf(THIPopupMenu::itemsFromLines(row.text)), row.captions) << row.text;
}

class SystemElementsTest : public ::testing::Test
{
protected:
    OpenGate m_gate;
};

TEST_F(SystemElementsTest, PopupMenuReportsTheCaptionThenTheIndexOrNothingWhenDismissed)
{
    // The fake is declared before the installer that takes its address, so it is destroyed after
    // it.
    ScriptedPopupMenu service;
    InstalledService installed(&Services::setPopupMenu, &service);
    THIPopupMenu menu(THIPopupMenu::itemsFromLines("a\r\nb\r\nc\r\n"));
    std::vector<std::string> order;
    Recorder caption([&](const TData &) { order.push_back("caption"); });
    Recorder index([&](const TData &) { order.push_back("index"); });
    link(menu.chosen, caption.input);
    link(menu.chosenIndex, index.input);

    // The answers are queued before the menu opens and used up one per popup. The first popup
    // picks "c" and reports index 2, counted from 0; the second is dismissed and reports nothing,
    // though the menu was shown both times.
    service.choose("c");
    service.dismiss();
    menu.popup(TData());
    menu.popup(TData());
    EXPECT_EQ(caption.texts(), (std::vector<std::string> {"c"}));
    ASSERT_EQ(index.received().size(), 1u);
    EXPECT_EQ(index.received()[0], TData(2));
    // Receivers may rely on this order: the caption has already been handled when the index
    // arrives.
    EXPECT_EQ(order, (std::vector<std::string> {"caption", "index"}));
    EXPECT_EQ(service.shown().size(), 2u);
}

TEST_F(SystemElementsTest, OpenerAsksTheShellOncePerRunWhateverItAnswers)
{
    RecordingShell shell;
    InstalledService installed(&Services::setShell, &shell);
    // Two addresses with two runs each give four requests. The event value never replaces the
    // address, and a repeated run is not merged with the one before.
    for (const char *address : {"https://example.org/velmo", "file:///etc/passwd"}) {
        THIWinExec opener(address);
        opener.run(TData());
        opener.run(TData("ignored"));
    }
    EXPECT_EQ(shell.requested(),
              (std::vector<std::string> {"https://example.org/velmo", "https://example.org/velmo",
                                         "file:///etc/passwd", "file:///etc/passwd"}));
}

} // namespace
} // namespace velmo
