// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/services.h"
#include "tests/support/installedservice.h"
#include "tests/support/memorysettings.h"
#include "tests/support/recordingmessagebox.h"
#include "tests/support/scriptedpopupmenu.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Checks the access points in Services together with the fakes that other tests install there.
// With nothing installed, calls are harmless and give empty, false or zero answers. An
// InstalledService object puts a fake in place for its own scope, and the fake is declared first
// so that it outlives that scope. The last tests pin down how the scripted menu and the in-memory
// settings behave.
TEST(ServicesTest, SilentStandInsAnswerUntilSomethingIsInstalled)
{
    Services::messageBox().show(MessageOwner::MainWindow, "String-Debug", "text");
    EXPECT_FALSE(Services::popupMenu().popupAtPointer({{"Вид", {{"lite", {}}}}}));
    EXPECT_EQ(Services::settings().readString("Software\\Velmo_calc\\view", "1250"), "");
    EXPECT_FALSE(Services::settings().writeString("Software\\Velmo_calc\\view", "1250", "lite"));
    EXPECT_FALSE(Services::shell().openUrl("https://example.org"));
    EXPECT_EQ(Services::screen().size().width, 0);
}

TEST(ServicesTest, InstalledFakeRecordsAndIsRemovedAfterwards)
{
    RecordingMessageBox boxes;
    {
        InstalledService installed(&Services::setMessageBox, &boxes);
        Services::messageBox().show(MessageOwner::MainWindow, "String-Debug", "a\r\nb");
    }
    // The installation ended with the block, so this call no longer reaches the fake and the count
    // below stays at one.
    Services::messageBox().show(MessageOwner::None, "after", "");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].owner, MessageOwner::MainWindow);
    EXPECT_EQ(boxes.shown()[0].text, "a\r\nb");
}

TEST(ServicesTest, ScriptedMenuNumbersChoosableItemsDepthFirst)
{
    ScriptedPopupMenu menu;
    InstalledService installed(&Services::setPopupMenu, &menu);
    const std::vector<MenuItem> items = {
        {"Вид", {{"нормальный", {}}, {"lite", {}}}}, {"Очистить архив", {}}, {"Выход", {}}};
    // The answers are queued and used up one per popup, in this order: a choice, a dismissal, and
    // a name that cannot be chosen.
    menu.choose("Очистить архив");
    menu.dismiss();
    menu.choose("Вид");
    const auto chosen = Services::popupMenu().popupAtPointer(items);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->caption, "Очистить архив");
    // Only items without children are numbered, going into submenus on the way: "нормальный" is 0,
    // "lite" 1 and "Очистить архив" 2. The title "Вид" takes no number.
    EXPECT_EQ(chosen->index, 2);
    EXPECT_FALSE(Services::popupMenu().popupAtPointer(items));
    EXPECT_FALSE(Services::popupMenu().popupAtPointer(items)) << "a submenu is never chosen";
    EXPECT_EQ(menu.shown().size(), 3u);
}

TEST(ServicesTest, MemorySettingsCanRefuseWrites)
{
    MemorySettings settings;
    settings.preset("Software\\Velmo_calc\\float", "1250", "yes");
    settings.setRefusesWrites(true);
    EXPECT_FALSE(settings.writeString("Software\\Velmo_calc\\float", "1250", "no"));
    EXPECT_EQ(settings.readString("Software\\Velmo_calc\\float", "1250"), "yes");
    // A refused write is still logged, marked as not accepted, so a test can tell a failed attempt
    // from none.
    ASSERT_EQ(settings.writes().size(), 1u);
    EXPECT_FALSE(settings.writes()[0].accepted);
}

} // namespace
} // namespace velmo
