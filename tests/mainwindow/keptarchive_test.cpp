// SPDX-License-Identifier: GPL-3.0-or-later
// The archive kept across restarts, driven through the main menu as a user would: off by
// default and writing nothing, on from the menu, back at the next start, and saved as text.
#include "archive/thikeptarchive.h"
#include "elements/core/filedialogservice.h"
#include "tests/support/maingraphfixture.h"
#include "tests/support/scopedlanguage.h"
#include "text/keptrecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace velmo {
namespace {

using Texts = std::vector<std::string>;

// Holds "yes" or "no"; with no value, keeping counts as off.
constexpr char kKeepKey[] = "Software\\Velmo_calc\\archive";
constexpr char kKeep[] = "Хранить архив";
constexpr char kSave[] = "Сохранить архив…";
constexpr char kClear[] = "Очистить архив";
// A kept file starts with this header, followed by one equality per line, so the tests compare
// whole contents as header plus lines.
const std::string kHead(keptrecords::kHeader);

// Takes the place of the save dialog. Each request is noted as caption and suggested name joined
// by a bar, and is answered from the script without showing anything.
class ScriptedFileDialog final : public FileDialogService
{
public:
    std::optional<std::string> askSavePath(const std::string &caption,
                                           const std::string &suggestedName) override
    {
        asked.push_back(caption + "|" + suggestedName);
        // An answer serves once. The next request gets nullopt, which stands for a cancelled
        // dialog, so a test sets the answer again before each save that should go through.
        return std::exchange(answer, std::nullopt);
    }
    std::optional<std::string> answer;
    Texts asked;
};

// Gives each test a data folder of its own by pointing XDG_DATA_HOME at a temporary directory, and
// puts the saved value back at the end. The graph is started in the test bodies, after the folder
// is set and after any kept file or setting has been prepared. The kept file is read and written
// here as raw bytes, beside the calculator, so tests can play a previous run or another
// calculator.
class KeptArchiveTest : public MainGraphFixture
{
protected:
    KeptArchiveTest()
        : m_savedDataHome(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    }
    ~KeptArchiveTest() override { qputenv("XDG_DATA_HOME", m_savedDataHome); }

    QString dataFolder() const { return m_home.path() + QStringLiteral("/velmo"); }
    QString keptPath() const { return dataFolder() + QStringLiteral("/archive"); }
    // A file that cannot be opened gives "(none)", so it is not mistaken for an empty one.
    std::string kept() const
    {
        QFile file(keptPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
    }
    // Creates the folder first, as a fresh data home has none. The bytes are written unchanged,
    // which lets a test store text that is not valid UTF-8.
    void writeKept(const std::string &bytes)
    {
        QDir().mkpath(dataFolder());
        QFile file(keptPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    void chooseInMenu(const std::string &caption)
    {
        // The choice has to be set before the click, because the click is what opens the menu and
        // takes it.
        m_popup.choose(caption);
        click(keypad::kMenuStrip);
    }
    /// Whether the last menu shown had "Keep the archive" checked.
    bool keepShownChecked()
    {
        // The menu is opened with no choice made, so looking at the check mark does not switch
        // keeping on or off.
        m_popup.dismiss();
        click(keypad::kMenuStrip);
        for (const MenuItem &item : m_popup.shown().back())
            if (item.caption == kKeep)
                return item.checkable && item.checked;
        ADD_FAILURE() << "no item " << kKeep;
        return false;
    }
    // Does not clear the line, so calls build on each other: after 2+3 gives 5, the keys + and 1
    // evaluate 5+1.
    void evaluate(std::initializer_list<QPoint> keys)
    {
        click(keys);
        click(keypad::kEquals);
    }
    /// Waits until the kept file has been read, once the window has been drawn.
    void waitForRestore(std::size_t entries)
    {
        // Returns as soon as the count is reached and fails after five seconds. The count is of
        // all shown rows, including those made before the file was read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return archive().size() >= entries; }, 5000));
    }

    QTemporaryDir m_home;
    QByteArray m_savedDataHome;
    ScriptedFileDialog m_dialog;

private:
    // Declared after the dialog, so it is destroyed before the dialog it points to.
    InstalledService<FileDialogService> m_installedDialog {&Services::setFileDialog, &m_dialog};
};

TEST_F(KeptArchiveTest, OffByDefaultNothingIsWritten)
{
    start();
    evaluate({keypad::kTwo, keypad::kPlus, keypad::kThree});
    // Clearing is tried as well, since with keeping off it must not create a file either.
    chooseInMenu(kClear);
    evaluate({keypad::kOne, keypad::kPlus, keypad::kOne});
    QTest::qWait(1200); // past the moment the kept file would be read
    EXPECT_FALSE(keepShownChecked());
    // Not even the folder may appear, let alone the file.
    EXPECT_FALSE(QFileInfo::exists(dataFolder()));
    EXPECT_TRUE(m_freshSettings.readString(kKeepKey, "1250").empty());
}

TEST_F(KeptArchiveTest, TurnedOnItKeepsWhatIsShownAndEveryNewEquality)
{
    start();
    evaluate({keypad::kTwo, keypad::kPlus, keypad::kThree});
    evaluate({keypad::kPlus, keypad::kOne});
    // Turning on writes what is already on screen, not just what follows.
    chooseInMenu(kKeep);
    EXPECT_EQ(m_freshSettings.readString(kKeepKey, "1250"), "yes");
    EXPECT_TRUE(keepShownChecked());
    EXPECT_EQ(kept(), kHead + "2+3=5\n5+1=6\n");

    evaluate({keypad::kPlus, keypad::kOne});
    EXPECT_EQ(kept(), kHead + "2+3=5\n5+1=6\n6+1=7\n");

    chooseInMenu(kClear);
    // Clearing leaves the file in place with its header alone, so keeping goes on with the next
    // equality.
    EXPECT_EQ(kept(), kHead);
    // Clearing the archive left the 7 in the line, hence 7+2=9.
    evaluate({keypad::kPlus, keypad::kTwo});
    EXPECT_EQ(kept(), kHead + "7+2=9\n");

    // The same item switches off again: the setting becomes "no" and the file goes.
    chooseInMenu(kKeep);
    EXPECT_EQ(m_freshSettings.readString(kKeepKey, "1250"), "no");
    EXPECT_FALSE(keepShownChecked());
    EXPECT_FALSE(QFileInfo::exists(keptPath()));
    EXPECT_EQ(archive(), (Texts {"7+2=9"})) << "the archive on screen stays";
    evaluate({keypad::kPlus, keypad::kOne});
    EXPECT_FALSE(QFileInfo::exists(keptPath()));
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(KeptArchiveTest, AnotherCalculatorTurningItOffStopsThisOneToo)
{
    // The file exists while this calculator's setting is still unset, as if another one had
    // written it. Its content must survive the turning on.
    writeKept(kHead + "1=1\n");
    start();
    chooseInMenu(kKeep);
    EXPECT_EQ(kept(), kHead + "1=1\n") << "turning on adds to what another calculator keeps";
    evaluate({keypad::kTwo, keypad::kPlus, keypad::kThree});
    EXPECT_EQ(kept(), kHead + "1=1\n2+3=5\n");

    // The other calculator turns keeping off: its setting and no file.
    m_freshSettings.writeString(kKeepKey, "1250", "no");
    QFile::remove(keptPath());
    // This calculator was keeping until now, so it has to notice the changed setting when a new
    // equality comes and must not create the file again.
    evaluate({keypad::kPlus, keypad::kOne});
    EXPECT_FALSE(QFileInfo::exists(keptPath()));
    EXPECT_FALSE(keepShownChecked());
}

TEST_F(KeptArchiveTest, TheNextStartShowsTheKeptEqualitiesOnce)
{
    m_freshSettings.preset(kKeepKey, "1250", "yes");
    // The second equality contains a line break, stored as a backslash and an n so that each
    // record stays on one line; on reading it becomes a real line break again.
    writeKept(kHead + "2+3=5\na\\nb=1\n");
    build();
    start();
    // Made before the file is read: shown once, kept after the others.
    evaluate({keypad::kOne, keypad::kPlus, keypad::kOne});
    // Two kept equalities and the one just made.
    waitForRestore(3);
    // The screen is in text order, so 1+1=2 comes first; in the file it comes last, as records
    // stand there in the order they were added.
    EXPECT_EQ(archive(), (Texts {"1+1=2", "2+3=5", "a\nb=1"}));
    EXPECT_TRUE(keepShownChecked());
    EXPECT_EQ(kept(), kHead + "2+3=5\na\\nb=1\n1+1=2\n");
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(KeptArchiveTest, ADamagedFileIsSetAsideWithOneNotice)
{
    m_freshSettings.preset(kKeepKey, "1250", "yes");
    // The byte FF cannot occur in UTF-8, so the second record is damaged while the first can still
    // be read.
    writeKept(kHead + "1=1\n\xff=2\n");
    start();
    waitForRestore(1);
    EXPECT_EQ(archive(), (Texts {"1=1"}));
    ASSERT_EQ(boxTexts().size(), 1u);
    // rfind() with position 0 tests for a beginning; the rest of the message holds a path that
    // differs from run to run.
    EXPECT_EQ(boxTexts()[0].rfind("Хранимый архив был повреждён и отложен как ", 0), 0u)
        << boxTexts()[0];
    EXPECT_NE(boxTexts()[0].find("/velmo/archive.bad-"), std::string::npos);
    // The readable record goes into a fresh kept file, so only the damaged one is lost from it.
    EXPECT_EQ(kept(), kHead + "1=1\n");
}

TEST_F(KeptArchiveTest, SaveWritesTheArchiveInItsShownOrder)
{
    start();
    evaluate({keypad::kTwo, keypad::kPlus, keypad::kThree});
    evaluate({keypad::kMinus, keypad::kFour});
    const QString target = m_home.path() + QStringLiteral("/saved.txt");

    // No answer has been set, so this first save is cancelled and may only ask.
    chooseInMenu(kSave);
    ASSERT_EQ(m_dialog.asked, (Texts {"Сохранить архив|архив.txt"}));
    EXPECT_FALSE(QFileInfo::exists(target)) << "cancelled";

    m_dialog.answer = target.toStdString();
    chooseInMenu(kSave);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), "2+3=5\n5-4=1\n");
    // The target lies in the data home itself, so the calculator's own folder would exist only if
    // saving had started keeping too.
    EXPECT_FALSE(QFileInfo::exists(dataFolder())) << "saving keeps nothing";

    // The folders on this path do not exist, so the file cannot be created and one message must
    // say so.
    m_dialog.answer = (m_home.path() + QStringLiteral("/no/such/folder/x.txt")).toStdString();
    chooseInMenu(kSave);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0].rfind("Не удалось сохранить архив в ", 0), 0u);
}

TEST_F(KeptArchiveTest, InEnglishTheItemsReadAndWorkTheSame)
{
    // Set before the graph starts, so that menu and messages come up in English.
    const ScopedLanguage english(UiLanguage::English);
    m_freshSettings.preset(kKeepKey, "1250", "yes");
    writeKept(kHead + "\xff\n");
    start();
    // A fixed wait, since the single record is damaged and no row will appear to wait for.
    QTest::qWait(1200);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(boxTexts()[0].rfind("The kept history was damaged and has been set aside as ", 0), 0u)
        << boxTexts()[0];

    // Keeping is on from the setting, so the first choice turns it off and removes the file; the
    // second turns it on again with an empty archive.
    m_popup.choose("Keep history");
    click(keypad::kMenuStrip);
    EXPECT_FALSE(QFileInfo::exists(keptPath()));
    m_popup.choose("Keep history");
    click(keypad::kMenuStrip);
    evaluate({keypad::kTwo, keypad::kPlus, keypad::kThree});
    EXPECT_EQ(kept(), kHead + "2+3=5\n");

    const QString target = m_home.path() + QStringLiteral("/saved.txt");
    m_dialog.answer = target.toStdString();
    m_popup.choose("Save history…");
    click(keypad::kMenuStrip);
    // The suggested file name follows the language along with the caption.
    EXPECT_EQ(m_dialog.asked, (Texts {"Save history|history.txt"}));
    EXPECT_TRUE(QFileInfo::exists(target));
}

} // namespace
} // namespace velmo
