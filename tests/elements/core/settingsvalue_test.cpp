// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/link.h"
#include "elements/core/services.h"
#include "elements/core/thisettingsvalue.h"
#include "tests/support/installedservice.h"
#include "tests/support/memorysettings.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"
#include "tests/support/recordingmessagebox.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmo {
namespace {

// Checks how THISettingsValue reads and writes a single value, found by its key and value name,
// with fakes for the settings store and the message boxes. Reading goes through Services each time
// and either fires the result or answers a direct pull; writing stores a text and fires nothing. A
// failed write ends in a message box, so both fakes are installed for every test and the event
// gate is held open for the results to arrive.
constexpr char kView[] = "Software\\Velmo_calc\\view";
constexpr char kFloat[] = "Software\\Velmo_calc\\float";
constexpr char kValueName[] = "1250";

class SettingsValueTest : public ::testing::Test
{
protected:
    OpenGate m_gate;
    // The fakes come before their installations below, so they are destroyed after them.
    MemorySettings m_settings;
    RecordingMessageBox m_boxes;
    InstalledService<SettingsService> m_installedSettings {&Services::setSettings, &m_settings};
    InstalledService<MessageBoxService> m_installedBoxes {&Services::setMessageBox, &m_boxes};
};

TEST_F(SettingsValueTest, ReadGivesTheStoredTextOrTheEmptyValue)
{
    struct Row
    {
        const char *name;
        std::optional<std::string> stored;
        TData expected;
    };
    // The text is passed on without trimming or change of case, so "YES " keeps its space. A
    // stored empty text cannot be told from a missing one: both give the empty value.
    const Row rows[] = {
        {"stored text", "lite", TData("lite")},
        {"text kept as is", "YES ", TData("YES ")},
        {"cyrillic text", "нормальный", TData("нормальный")},
        {"nothing stored", std::nullopt, TData()},
        {"empty text stored", "", TData()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MemorySettings settings;
        // Takes the place of the fixture's store for one row, so no row sees what an earlier one
        // stored.
        InstalledService installed(&Services::setSettings, &settings);
        // An unset optional leaves the store empty, which is not the same setup as storing an
        // empty text.
        if (row.stored)
            settings.preset(kView, kValueName, *row.stored);
        THISettingsValue view(kView, kValueName);
        Recorder read;
        link(view.result, read.input);

        view.read();
        ASSERT_EQ(read.received().size(), 1u);
        EXPECT_EQ(read.received()[0], row.expected);
        // The same value is asked for a second way, by a direct pull that needs no event.
        EXPECT_EQ(view.value.answer(), row.expected);
    }
}

TEST_F(SettingsValueTest, ReadsAreLiveAndLookOnlyAtTheirOwnKey)
{
    THISettingsValue floatValue(kFloat, kValueName);
    m_settings.preset(kView, kValueName, "lite");
    // Both presets are near misses: one has the right value name under another key, the other the
    // right key with another value name.
    m_settings.preset(kFloat, "other", "yes");
    EXPECT_EQ(floatValue.value.answer(), TData());

    // Stored after the object was made and had already been read once, so only a fresh look at the
    // store can find it.
    m_settings.preset(kFloat, kValueName, "no");
    EXPECT_EQ(floatValue.value.answer(), TData("no")) << "nothing is cached from an earlier read";
}

TEST_F(SettingsValueTest, WriteStoresTheFixedTextOrElseTheTextCarried)
{
    struct Row
    {
        const char *name;
        std::optional<std::string> fixed;
        TData carried;
        std::string written;
    };
    // A fixed text wins whenever it is given, even over a carried "yes" when the fixed text is
    // "no". Without one, the carried text is stored, and an empty value is written as an empty
    // text, not skipped.
    const Row rows[] = {
        {"carried text", std::nullopt, TData("lite"), "lite"},
        {"carried cyrillic text", std::nullopt, TData("нормальный"), "нормальный"},
        {"carried nothing", std::nullopt, TData(), ""},
        {"fixed text beats a click's empty value", "yes", TData(), "yes"},
        {"fixed text beats a carried text", "no", TData("yes"), "no"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MemorySettings settings;
        InstalledService installed(&Services::setSettings, &settings);
        // The optional third argument is the fixed text; the reading tests leave it out.
        THISettingsValue floatValue(kFloat, kValueName, row.fixed);

        floatValue.write(row.carried);
        ASSERT_EQ(settings.writes().size(), 1u);
        EXPECT_EQ(settings.writes()[0].key, kFloat);
        EXPECT_EQ(settings.writes()[0].valueName, kValueName);
        EXPECT_EQ(settings.writes()[0].value, row.written);
        EXPECT_EQ(settings.readString(kFloat, kValueName), row.written);
    }
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(SettingsValueTest, RefusedWriteIsReportedOnceInABoxOwnedByTheActiveWindow)
{
    // The stored "no" differs from the "yes" to be written, so the read at the end shows which of
    // them survived.
    m_settings.preset(kFloat, kValueName, "no");
    m_settings.setRefusesWrites(true);
    THISettingsValue floatOn(kFloat, kValueName, "yes");
    Recorder read;
    // Linked before the write, so that an event fired by the write would be caught.
    link(floatOn.result, read.input);

    floatOn.write();
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].owner, MessageOwner::ActiveWindow);
    EXPECT_EQ(m_boxes.shown()[0].caption, "String-Debug");
    EXPECT_EQ(m_boxes.shown()[0].text, "Не удалось произвести запись в реестр");
    EXPECT_TRUE(read.received().empty()) << "a write fires nothing";

    floatOn.read();
    // The list holds exactly one entry, so the refused write has not added a late event of its
    // own.
    EXPECT_EQ(read.received(), std::vector<TData> {TData("no")}) << "the old value stays";
    EXPECT_EQ(m_boxes.shown().size(), 1u) << "reading never shows a box";
}

} // namespace
} // namespace velmo
