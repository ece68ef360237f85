// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/keptarchivefile.h"

#include "text/keptrecords.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velmo {
namespace {

using Texts = std::vector<std::string>;

// Runs KeptArchiveFile on a real folder inside a temporary directory, comparing both what load
// returns and the bytes left on disk. The file is kHead followed by one newline-ended record per
// equality. Raw bytes are written where a test needs damage that append and store would not
// produce, and a table of such cases goes through one parameterized test. A second KeptArchiveFile
// on the same folder plays the part of a later start, because it knows only what reached the disk.
// The last tests cover failing writes and two processes appending at once.
const std::string kHead(keptrecords::kHeader);

class KeptArchiveFileTest : public testing::Test
{
protected:
    // A subfolder that QTemporaryDir does not make, so the tests can see whether and with what
    // mode KeptArchiveFile creates it.
    QString folder() const { return m_root.path() + QStringLiteral("/velmo"); }
    QString filePath() const { return folder() + QStringLiteral("/archive"); }
    // The first name of a day carries no number; attempt 2 gives the same name ending in "-2".
    QString setAsidePath(int attempt = 1) const
    {
        QString path =
            filePath() + QStringLiteral(".bad-") + QDate::currentDate().toString(Qt::ISODate);
        return attempt == 1 ? path : path + QLatin1Char('-') + QString::number(attempt);
    }
    void writeFile(const QString &path, const std::string &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // A file that cannot be opened gives a marker text instead of an empty string, so it is not
    // mistaken for an empty file.
    static std::string contents(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "(unreadable)";
        return file.readAll().toStdString();
    }
    // Uses lstat, so a link would report its own mode and not its target's. The mask drops the
    // file type bits, which lets the result be compared with plain values such as 0600.
    static int mode(const QString &path)
    {
        struct stat status = {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        return static_cast<int>(status.st_mode & 07777);
    }

    // Must stay above m_file: members are initialized in order of declaration, and m_file's
    // initializer calls folder(), which reads m_root.
    QTemporaryDir m_root;
    KeptArchiveFile m_file {folder()};
};

TEST_F(KeptArchiveFileTest, NothingThereIsAnEmptyArchiveAndNoFileIsMade)
{
    const KeptArchiveFile::Loaded loaded = m_file.load();
    EXPECT_TRUE(loaded.equalities.empty());
    EXPECT_FALSE(loaded.setAside);
    EXPECT_FALSE(loaded.unreadable);
    // Loading alone must leave the disk untouched; the folder appears with the first write.
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(KeptArchiveFileTest, AppendedEqualitiesComeBackWholeInAPrivateFile)
{
    // 5,242,880 nines and "=9" make one record of over five megabytes, so a record must not be cut
    // at some buffer size.
    std::string longEquality(5 * 1024 * 1024, '9');
    longEquality += "=9";
    // The second text holds a real line break and also a backslash followed by n. A line break
    // ends a record, so both must be escaped in ways that stay distinct when read back.
    const Texts equalities = {"2+3=5", "a\nb\\n=1", longEquality, "пи=3,14"};
    for (const std::string &equality : equalities)
        ASSERT_TRUE(m_file.append(equality));

    EXPECT_EQ(mode(folder()), 0700);
    EXPECT_EQ(mode(filePath()), 0600);
    KeptArchiveFile later(folder());
    EXPECT_EQ(later.load().equalities, equalities);
}

TEST_F(KeptArchiveFileTest, StoreReplacesTheFilePrivatelyAndRemoveDeletesIt)
{
    ASSERT_TRUE(m_file.append("1=1"));
    ASSERT_TRUE(m_file.store({"2=2", "3=3"}));
    EXPECT_EQ(contents(filePath()), kHead + "2=2\n3=3\n");
    EXPECT_EQ(mode(filePath()), 0600);
    // Storing no equalities keeps a file with just the header, unlike remove, which deletes it.
    ASSERT_TRUE(m_file.store({}));
    EXPECT_EQ(contents(filePath()), kHead);
    EXPECT_TRUE(m_file.remove());
    EXPECT_FALSE(QFileInfo::exists(filePath()));
    EXPECT_TRUE(m_file.remove()) << "nothing there is gone too";
}

TEST_F(KeptArchiveFileTest, ATornRecordIsSkippedAndCutOffBeforeTheNextOne)
{
    // The last record has no line break, so it counts as torn. If append did not cut it off first,
    // the file would end in "3=4=4", a record nobody entered.
    writeFile(filePath(), kHead + "1=1\n2=2\n3=");
    EXPECT_EQ(m_file.load().equalities, (Texts {"1=1", "2=2"}));
    ASSERT_TRUE(m_file.append("4=4"));
    EXPECT_EQ(contents(filePath()), kHead + "1=1\n2=2\n4=4\n");

    writeFile(filePath(), "velmo arch");
    ASSERT_TRUE(m_file.append("5=5"));
    EXPECT_EQ(contents(filePath()), kHead + "5=5\n") << "a torn header is made again";
}

TEST_F(KeptArchiveFileTest, KeepsTheNewestTenThousand)
{
    Texts equalities;
    // The records run from 0 to 10099, so the newest 10000 begin with "100=100" and the first
    // hundred are dropped.
    for (int i = 0; i < 10100; ++i)
        equalities.push_back(std::to_string(i) + "=" + std::to_string(i));
    std::string bytes = kHead;
    for (const std::string &equality : equalities)
        keptrecords::appendEncoded(bytes, equality);
    writeFile(filePath(), bytes);

    const Texts newest(equalities.end() - 10000, equalities.end());
    EXPECT_EQ(m_file.load().equalities, newest);
    EXPECT_EQ(keptrecords::read(contents(filePath())).equalities, newest)
        << "the file is compacted to what is kept";

    // Appends go on past the limit for a while, then the file is compacted again.
    for (int i = 0; i < 1100; ++i)
        ASSERT_TRUE(m_file.append("new" + std::to_string(i) + "=1"));
    // The file held 10000 records after load, and 1100 appends would make 11100. The bound of
    // 11000 below therefore holds only if a compaction took place during the appends.
    const Texts kept = keptrecords::read(contents(filePath())).equalities;
    EXPECT_LE(kept.size(), 10000u + 1000u);
    EXPECT_EQ(kept.back(), "new1099=1");
    // Whatever surplus the file still holds, a fresh load returns exactly the limit.
    EXPECT_EQ(KeptArchiveFile(folder()).load().equalities.size(), 10000u);
}

// What stands in the file's place, how it is made, and what the calculator makes of it.
struct BadFile
{
    const char *name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // gets the archive's path and may put a file, a folder or a link there.
    void (*make)(const QString &path);
    Texts shown;   ///< the good records still shown
    bool setAside; ///< moved aside, with its contents as they were
};

// GoogleTest finds this overload by argument type and prints the row's name in its messages.
void PrintTo(const BadFile &value, std::ostream *out)
{
    *out << value.name;
}

// Usable from the table's lambdas, which have no fixture. It does not create the parent folder, so
// the test makes that before calling make.
void writeBytes(const QString &path, const std::string &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

const BadFile kBadFiles[] = {
    {"garbage",
     [](const QString &path) {
         // The length is passed because the bytes include zeros, at which a plain C string would
         // end. The literal is split after "\x7f" because the E that follows would be read as
         // another hex digit.
         writeBytes(path,
                    std::string("\x7f"
                                "ELF\x02\x01\x01\n\0\0\n",
                                11));
     },
     {},
     true},
    {"truncated", [](const QString &path) { writeBytes(path, kHead + "1=1\n2="); }, {"1=1"}, false},
    {"invalid UTF-8 among good records",
     [](const QString &path) { writeBytes(path, kHead + "1=1\n\xff\xfe=2\n3=3\n"); },
     {"1=1", "3=3"},
     true},
    {"a bad escape",
     [](const QString &path) { writeBytes(path, kHead + "a\\q=1\n2=2\n"); },
     {"2=2"},
     true},
    {"huge",
     [](const QString &path) {
         // resize brings the file to exactly kLargestRead bytes without the test having to write
         // them all; a file of that size must already be refused.
         QFile file(path);
         if (file.open(QIODevice::WriteOnly)) {
             file.write(kHead.data(), static_cast<qint64>(kHead.size()));
             file.resize(KeptArchiveFile::kLargestRead);
         }
     },
     {},
     true},
    {"a folder",
     [](const QString &path) { QDir().mkpath(path + QStringLiteral("/inside")); },
     {},
     true},
    {"a symbolic link",
     [](const QString &path) {
         // The target holds a good record, yet the row expects nothing shown: reading through the
         // link would reveal "linked=1".
         writeBytes(path + QStringLiteral("-target"), kHead + "linked=1\n");
         QFile::link(path + QStringLiteral("-target"), path);
     },
     {},
     true},
};

class BadFileTest : public KeptArchiveFileTest, public testing::WithParamInterface<BadFile>
{ };

TEST_P(BadFileTest, IsSetAsideWithNothingLost)
{
    const BadFile &row = GetParam();
    QDir().mkpath(folder());
    row.make(filePath());
    QFileInfo before(filePath());
    // Noted before load, which moves the entry away from this path.
    const bool wasLink = before.isSymLink();
    // Only small regular files are compared byte by byte. For the folder, the link and the huge
    // file this stays empty, and the comparison below is skipped.
    const std::string bytesBefore =
        before.isFile() && !wasLink && before.size() < 1024 ? contents(filePath()) : std::string();

    const KeptArchiveFile::Loaded loaded = m_file.load();
    EXPECT_EQ(loaded.equalities, row.shown);
    EXPECT_FALSE(loaded.unreadable);
    ASSERT_EQ(loaded.setAside.has_value(), row.setAside);
    // The truncated row ends here: a torn last record is no reason to move the file.
    if (!row.setAside)
        return;
    EXPECT_EQ(*loaded.setAside, setAsidePath());
    const QFileInfo moved(*loaded.setAside);
    EXPECT_EQ(moved.isSymLink(), wasLink) << "a link is moved, not followed";
    if (!bytesBefore.empty()) {
        EXPECT_EQ(contents(*loaded.setAside), bytesBefore);
    }
    if (wasLink) {
        EXPECT_EQ(contents(filePath() + QStringLiteral("-target")), kHead + "linked=1\n");
    }

    // The good records are in a fresh file; the next start finds them and nothing to set aside.
    KeptArchiveFile next(folder());
    const KeptArchiveFile::Loaded again = next.load();
    EXPECT_EQ(again.equalities, row.shown);
    EXPECT_FALSE(again.setAside);
    ASSERT_TRUE(next.append("new=1"));
    EXPECT_TRUE(QFileInfo(*loaded.setAside).exists()) << "the set-aside file stays";
}

INSTANTIATE_TEST_SUITE_P(Table, BadFileTest, testing::ValuesIn(kBadFiles));

TEST_F(KeptArchiveFileTest, AnEarlierSetAsideFileIsNeverOverwritten)
{
    // Occupies the first name of the day, so load has to go on to the one ending in "-2".
    writeFile(setAsidePath(), "earlier");
    writeFile(filePath(), "garbage\n");
    EXPECT_EQ(m_file.load().setAside, setAsidePath(2));
    EXPECT_EQ(contents(setAsidePath()), "earlier");
    EXPECT_EQ(contents(setAsidePath(2)), "garbage\n");
}

TEST_F(KeptArchiveFileTest, AFileWithoutReadPermissionIsSetAside)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    writeFile(filePath(), kHead + "1=1\n");
    // Empty permissions take away even the owner's right to read. Moving the file still works,
    // since a rename depends on the rights of the folder.
    QFile::setPermissions(filePath(), QFileDevice::Permissions());
    const KeptArchiveFile::Loaded loaded = m_file.load();
    EXPECT_TRUE(loaded.equalities.empty());
    EXPECT_EQ(loaded.setAside, setAsidePath());
}

TEST_F(KeptArchiveFileTest, AFullDiskLeavesTheFileAsItWas)
{
    ASSERT_TRUE(m_file.append("1=1"));
    const std::string before = contents(filePath());
    // A file size limit fails writes as a full disk does.
    struct rlimit saved = {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that append and store can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Leaves room for 10 bytes past the present size, while the append below needs 103: 100
    // sevens, "=7" and the line break.
    small.rlim_cur = static_cast<rlim_t>(before.size() + 10);
    ::setrlimit(RLIMIT_FSIZE, &small);

    // Both results are only kept here and checked after the limit is restored, so that the checks
    // and their output do not run under it.
    const bool appended = m_file.append(std::string(100, '7') + "=7");
    const bool stored = m_file.store({std::string(100, '8') + "=8"});

    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(appended);
    EXPECT_FALSE(stored);
    EXPECT_EQ(contents(filePath()), before);
    EXPECT_TRUE(m_file.append("2=2")) << "room again, keeping goes on";
    EXPECT_EQ(KeptArchiveFile(folder()).load().equalities, (Texts {"1=1", "2=2"}));
}

TEST_F(KeptArchiveFileTest, TwoProcessesAppendingLoseNothing)
{
    constexpr int kEach = 150;
    // From here both processes run the same loop on the same folder, told apart by the name in
    // who.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const std::string who = child == 0 ? "child" : "parent";
    bool allStored = true;
    {
        // A pause between equalities, as between a user's Enters, lets the other one in.
        KeptArchiveFile file(folder());
        for (int i = 0; i < kEach; ++i) {
            // append stands on the left of && so that it still runs after an earlier failure.
            allStored = file.append(who + std::to_string(i) + "=1") && allStored;
            ::usleep(1000);
        }
    }
    // _exit skips destructors and the rest of the test run. A normal exit from the test would
    // destroy the child's copy of m_root and delete the folder the parent is still using.
    if (child == 0)
        ::_exit(allStored ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(allStored);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const Texts kept = KeptArchiveFile(folder()).load().equalities;
    // 150 from each process make 300. The count of exactly one for each text then rules out a lost
    // record being hidden by a doubled one.
    ASSERT_EQ(kept.size(), 2u * kEach);
    for (const char *name : {"child", "parent"})
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(std::count(kept.begin(), kept.end(), name + std::to_string(i) + "=1"), 1);
}

} // namespace
} // namespace velmo
