// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/services.h"
#include "elements/widgets/qtclipboard.h"
#include "elements/widgets/qtmessageboxservice.h"
#include "elements/widgets/qtpopupmenu.h"
#include "elements/widgets/qtscreenservice.h"
#include "elements/widgets/qtservices.h"
#include "elements/widgets/qtsettingsservice.h"
#include "elements/widgets/qtshellservice.h"
#include "elements/widgets/thimainform.h"
#include "tests/elements/widgets/formfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Points the user's configuration folder at `folder` for the life of the object.
class ConfigFolder
{
public:
    // The old value is read in the initialiser list, before the body overwrites the variable.
    explicit ConfigFolder(const QString &folder)
        : m_previous(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    }
    // A variable that was unset comes back as an empty one; the XDG rules treat both alike for
    // this folder.
    ~ConfigFolder() { qputenv("XDG_CONFIG_HOME", m_previous); }
    // A copy would put the old value back when it is destroyed, while the first object is still
    // meant to be in force.
    ConfigFolder(const ConfigFolder &) = delete;
    ConfigFolder &operator=(const ConfigFolder &) = delete;

private:
    QByteArray m_previous;
};

TEST(QtSettingsServiceTest, MissingValueReadsEmpty)
{
    QTemporaryDir folder;
    // Declared after the temporary folder, so the variable is restored before the folder is
    // deleted.
    ConfigFolder config(folder.path());
    EXPECT_EQ(QtSettingsService().readString("Software\\Velmo_calc\\view", "1250"), "");
}

TEST(QtSettingsServiceTest, WrittenValuesReadBackPerKey)
{
    QTemporaryDir folder;
    ConfigFolder config(folder.path());
    QtSettingsService settings;
    EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\view", "1250", "нормальный"));
    EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\float", "1250", "yes"));
    // Writes the first key again after another key was stored: the new value replaces the old one
    // and leaves the other alone.
    EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\view", "1250", "lite"));
    EXPECT_EQ(settings.readString("Software\\Velmo_calc\\view", "1250"), "lite");
    EXPECT_EQ(settings.readString("Software\\Velmo_calc\\float", "1250"), "yes");
    // A new service object has no memory of the writes above, so the value must come from the
    // file.
    EXPECT_EQ(QtSettingsService().readString("Software\\Velmo_calc\\float", "1250"), "yes")
        << "kept on disk";
}

// Every start applies the saved modes through the same writes; the file stays as it was unless a
// value changes. A line only a person could have added shows whether the file was written again.
TEST(QtSettingsServiceTest, UnchangedValueLeavesTheFileAlone)
{
    QTemporaryDir folder;
    ConfigFolder config(folder.path());
    ASSERT_TRUE(QtSettingsService().writeString("Software\\Velmo_calc\\view", "1250", "lite"));
    QFile file(folder.filePath(QStringLiteral("Velmo_calc.ini")));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("; added by hand\n");
    file.close();
    // Opens the file anew on each call, so it returns what is on disk at that moment.
    const auto content = [&file] {
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        file.close();
        return bytes;
    };
    const QByteArray before = content();

    // A new object, as at a program start: it has to find out from the file that the value is
    // already stored.
    QtSettingsService settings;
    EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\view", "1250", "lite"));
    EXPECT_EQ(content(), before);

    EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\view", "1250", "нормальный"));
    // The hand-written line is lost once the file is rewritten. This shows that the marker works,
    // and so that the equal content above means no write took place.
    EXPECT_FALSE(content().contains("added by hand"));
    EXPECT_EQ(settings.readString("Software\\Velmo_calc\\view", "1250"), "нормальный");
    // An empty value is written even where none was stored, so that the key exists afterwards.
    EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\float", "1250", ""));
    EXPECT_TRUE(content().contains("float"));
}

TEST(QtSettingsServiceTest, CyrillicSurvivesTheStore)
{
    QTemporaryDir folder;
    ConfigFolder config(folder.path());
    ASSERT_TRUE(
        QtSettingsService().writeString("Software\\Velmo_calc\\view", "1250", "нормальный"));
    // Written by one object and read by another, so the text has to pass through the file's
    // encoding both ways.
    EXPECT_EQ(QtSettingsService().readString("Software\\Velmo_calc\\view", "1250"), "нормальный");
}

TEST(QtSettingsServiceTest, RefusedWriteIsReported)
{
    QTemporaryDir folder;
    // A folder inside a plain file can never be made, whoever runs the test.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ConfigFolder config(folder.filePath(QStringLiteral("file/config")));
    QtSettingsService settings;
    EXPECT_FALSE(settings.writeString("Software\\Velmo_calc\\float", "1250", "no"));
    // The refused value must not be answered from memory as if it had been stored.
    EXPECT_EQ(settings.readString("Software\\Velmo_calc\\float", "1250"), "");
}

// A settings file Qt cannot parse: its fault belongs to the read, and a write that reaches the
// file is no refusal.
TEST(QtSettingsServiceTest, DamagedFileIsNoReasonToReportARefusedWrite)
{
    // The first content holds zero bytes, one of them at the very start, so its length is given;
    // taken as a C string it would come out empty.
    const QByteArray damaged[] = {
        QByteArray("\x00\xff\x01[\x7f\xfe\x00\x80\x00\x9c=\x00=\xc3\x28", 15),
        QByteArray("garbage\n[Software\n\"Velmo_calc\\view]\n1250=lite\n=\n]]]\x01\n"),
    };
    for (const QByteArray &content : damaged) {
        QTemporaryDir folder;
        ConfigFolder config(folder.path());
        QFile file(folder.filePath(QStringLiteral("Velmo_calc.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        QtSettingsService settings;
        // The read comes first on purpose: whatever fault the damaged file raises has already been
        // met when the same object is asked to write.
        EXPECT_EQ(settings.readString("Software\\Velmo_calc\\float", "1250"), "")
            << content.toHex().toStdString();
        EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\float", "1250", "no"))
            << content.toHex().toStdString();
        EXPECT_EQ(settings.readString("Software\\Velmo_calc\\float", "1250"), "no");
        // A second key and a Cyrillic value show that the file keeps working after its first
        // repairing write.
        EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\view", "1250", "лайт"));
        EXPECT_EQ(settings.readString("Software\\Velmo_calc\\view", "1250"), "лайт");
    }
}

// Takes the place of the browser for http, https and file addresses.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Addresses are kept in the order of opening, so tests can tell the first from the second.
    std::vector<QUrl> opened;
    // QDesktopServices calls the handler by name through the meta-object system, so it must be
    // invokable and take a QUrl.
    Q_INVOKABLE void open(const QUrl &url) { opened.push_back(url); }
};

// Gives each test a runtime folder of its own and routes the opened addresses to m_browser. A test
// can then see both what was handed to the browser and which files the service left behind,
// without any real program being started.
class QtShellServiceTest : public testing::Test
{
protected:
    QtShellServiceTest()
        : m_previousRuntime(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "open");
        // No test expects mail addresses to open. Catching them means that a wrongly accepted one
        // is recorded instead of starting a mail program.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_browser, "open");
    }
    // The handlers point to m_browser, so they are removed here, before the members are destroyed.
    ~QtShellServiceTest() override
    {
        for (const char *scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        qputenv("XDG_RUNTIME_DIR", m_previousRuntime);
    }

    // The files in the runtime folder.
    QStringList runtimeFiles() const
    {
        // System and hidden entries are listed too, so that a leftover which is no ordinary
        // visible file is still noticed.
        return QDir(m_runtime.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    QTemporaryDir m_runtime;
    QByteArray m_previousRuntime;
    UrlCatcher m_browser;
    // Constructed before the constructor's body redirects the runtime folder. It serves the tests
    // of web addresses; the guide tests create their own service with a path.
    QtShellService m_shell;
};

// A guide at `folder`/share/velmo/guide.html, with `content`.
QString writeGuide(const QTemporaryDir &folder, const QByteArray &content)
{
    const QString path = folder.filePath(QStringLiteral("share/velmo/guide.html"));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too. The empty path returned then is what callers assert
    // on; a folder that could not be made shows up here as a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

TEST_F(QtShellServiceTest, OpensWebAddresses)
{
    EXPECT_TRUE(m_shell.openUrl("http://example.com/velmo"));
    // The scheme is accepted in capitals as well, since schemes do not depend on case.
    EXPECT_TRUE(m_shell.openUrl("HTTPS://example.com/"));
    // Must stop the test on failure, as the next line indexes the list.
    ASSERT_EQ(m_browser.opened.size(), 2u);
    EXPECT_EQ(m_browser.opened[0], QUrl(QStringLiteral("http://example.com/velmo")));
}

TEST_F(QtShellServiceTest, RefusesAnythingButWebAddresses)
{
    // Besides foreign schemes, the list has addresses with no scheme at all, an empty one, and a
    // web scheme without a host.
    const char *refused[] = {"file:///etc/passwd",
                             "mailto:someone@example.com",
                             "javascript:alert(1)",
                             "",
                             "www.example.com",
                             "ftp://example.com/",
                             "http://",
                             "/usr/bin/xterm"};
    for (const char *address : refused)
        EXPECT_FALSE(m_shell.openUrl(address)) << address;
    // The return values alone would not show an address that was opened and then reported as
    // refused.
    EXPECT_TRUE(m_browser.opened.empty());
}

TEST_F(QtShellServiceTest, OpensTheShippedGuideAndNoOtherFile)
{
    QTemporaryDir folder;
    const QString guidePath = folder.filePath(QStringLiteral("share/velmo/guide.html"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(guidePath).path()));
    // Opening for writing creates both files, empty. The second lies beside the guide, so being in
    // the right folder is not enough to be accepted.
    for (const char *name : {"share/velmo/guide.html", "share/velmo/other.html"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtShellService shell(guidePath);
    const QUrl guide = QUrl::fromLocalFile(guidePath);
    EXPECT_TRUE(shell.openUrl(guide.toString(QUrl::FullyEncoded).toStdString()));
    EXPECT_TRUE(shell.openUrl(guide.toString(QUrl::FullyEncoded).toStdString())) << "each time";

    // Several of these lead to the guide itself: through "..", with a query, with a fragment, or
    // as a bare path. They are refused all the same, because only the guide's own address counts.
    const QString refused[] = {
        QUrl::fromLocalFile(folder.filePath(QStringLiteral("share/velmo/other.html"))).toString(),
        QUrl::fromLocalFile(folder.filePath(QStringLiteral("share/velmo/../velmo/guide.html")))
            .toString(),
        guide.toString() + QStringLiteral("?x=1"),
        guide.toString() + QStringLiteral("#keys"),
        guidePath,
        QStringLiteral("file:///etc/passwd"),
    };
    for (const QString &address : refused)
        EXPECT_FALSE(shell.openUrl(address.toStdString())) << address.toStdString();
    // Still the two openings from above, so none of the refused addresses reached the browser.
    ASSERT_EQ(m_browser.opened.size(), 2u);
    // What is opened is a private copy in the runtime folder; the second replaces the first.
    const QString copy = m_browser.opened[1].toLocalFile();
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QFileInfo(m_runtime.path()).absoluteFilePath());
    // Qt reports the rights of the current user next to those of the owner. Here they are the same
    // person, so this is mode 0600: nothing for group or others.
    EXPECT_EQ(QFile::permissions(copy),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser);
    // The guide was opened twice, yet one file remains, so copies do not pile up.
    EXPECT_EQ(runtimeFiles(), QStringList {QFileInfo(copy).fileName()});

    // A guide that is not there is not opened either.
    ASSERT_TRUE(QFile::remove(guidePath));
    // The same address was accepted before; the file is looked for at each opening and not just
    // when the service is made.
    EXPECT_FALSE(shell.openUrl(guide.toString().toStdString()));
    // A service without a guide path has no file address to accept, not even one without a path.
    EXPECT_FALSE(QtShellService(QString()).openUrl("file:"));
    EXPECT_EQ(m_browser.opened.size(), 2u);
}

TEST_F(QtShellServiceTest, OpensAPrivateCopyOfTheGuide)
{
    QTemporaryDir folder;
    const QByteArray content = QByteArrayLiteral("<html><body>Руководство</body></html>\n");
    const QString guidePath = writeGuide(folder, content);
    ASSERT_FALSE(guidePath.isEmpty());
    QtShellService shell(guidePath);
    ASSERT_TRUE(shell.openUrl(QUrl::fromLocalFile(guidePath).toString().toStdString()));
    ASSERT_EQ(m_browser.opened.size(), 1u);
    QFile copy(m_browser.opened[0].toLocalFile());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The Cyrillic text is compared byte for byte, so the copy may not be converted on its way.
    EXPECT_EQ(copy.readAll(), content);
    // The ending matters because browsers go by it to show a local file as a page.
    EXPECT_TRUE(copy.fileName().endsWith(QStringLiteral(".html")));
}

// A guide reached through a symbolic link, or anything but a regular file in its place, opens
// nothing and leaves no copy, whatever the link points to.
TEST_F(QtShellServiceTest, GuideThroughALinkOrNotAPlainFileOpensNothing)
{
    const struct
    {
        const char *what;
        // Puts the odd thing at `place`, where the service expects its guide; `elsewhere` is a
        // folder holding a real guide.html to link to. It returns false if the preparation failed,
        // so that a row cannot pass merely because nothing was set up.
        std::function<bool(const QString &place, const QString &elsewhere)> setUp;
    } cases[] = {
        {"the guide is a link to a file",
         [](const QString &place, const QString &elsewhere) {
             return QFile::link(elsewhere + QStringLiteral("/guide.html"), place);
         }},
        {"its folder is a link to a folder holding a guide",
         [](const QString &place, const QString &elsewhere) {
             // The real folder has to go first, as a link cannot be made where something already
             // exists. Afterwards `place` resolves to the guide elsewhere, though the file itself
             // is no link.
             const QString folder = QFileInfo(place).path();
             return QDir(folder).removeRecursively() && QFile::link(elsewhere, folder);
         }},
        {"a folder higher up is a link",
         [](const QString &place, const QString &elsewhere) {
             // Two steps up from share/velmo/guide.html is share. With share turned into a link,
             // `place` resolves to velmo/guide.html below `elsewhere`, which is why a copy is put
             // there first.
             const QString share = QFileInfo(QFileInfo(place).path()).path();
             QDir().mkpath(elsewhere + QStringLiteral("/velmo"));
             QFile::copy(elsewhere + QStringLiteral("/guide.html"),
                         elsewhere + QStringLiteral("/velmo/guide.html"));
             return QDir(share).removeRecursively() && QFile::link(elsewhere, share);
         }},
        {"the guide is a folder",
         [](const QString &place, const QString &) {
             // Creates a folder that is itself named guide.html.
             return QDir().mkpath(place);
         }},
        {"the guide is a pipe",
         [](const QString &place, const QString &) {
             // An ordinary open for reading waits until someone writes to the pipe, so this row
             // would hang if the service opened it that way.
             return ::mkfifo(QFile::encodeName(place).constData(), 0600) == 0;
         }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        // New folders for each row, since the preparations delete and replace parts of them.
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        ASSERT_FALSE(writeGuide(elsewhere, "elsewhere").isEmpty());
        const QString otherGuide = elsewhere.filePath(QStringLiteral("share/velmo"));
        const QString place = folder.filePath(QStringLiteral("share/velmo/guide.html"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(place).path()));
        ASSERT_TRUE(row.setUp(place, otherGuide));

        QtShellService shell(place);
        EXPECT_FALSE(shell.openUrl(QUrl::fromLocalFile(place).toString().toStdString()));
        EXPECT_TRUE(m_browser.opened.empty());
        // The browser and the runtime folder are shared by all rows, so both must still be empty
        // after each one.
        EXPECT_TRUE(runtimeFiles().isEmpty());
    }
}

TEST(QtScreenServiceTest, SizeOfThePrimaryScreen)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "only the offscreen platform's screen has a size known beforehand";
    // The one screen the offscreen platform makes when nothing configures it.
    const ScreenSize answered = QtScreenService().size();
    EXPECT_EQ(answered.width, 800);
    EXPECT_EQ(answered.height, 800);
}

// What the box looked like while it was up.
struct SeenBox
{
    bool seen = false;
    QString caption;
    QString text;
    // The starting values of icon and okHasIcon are the opposite of what the tests expect, so a
    // field that was never filled in cannot pass.
    QMessageBox::Icon icon = QMessageBox::Information;
    qsizetype buttons = 0;
    QWidget *owner = nullptr;
    QString okText;
    bool okHasIcon = true;
};

// Answers the next modal message box with OK once it is up, noting what it showed.
void answerNextBox(SeenBox &seen)
{
    // The box runs its own event loop and blocks the caller, so the answer is arranged beforehand
    // by a timer that fires inside that loop. `seen` is held by reference and has to live until
    // the box has been answered.
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // No message box is up yet; the timer tries again 10 ms later.
        if (!box)
            return;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        // Everything is noted before the click, because the click closes the box.
        seen = {true,        box->windowTitle(),    box->text(),
                box->icon(), box->buttons().size(), box->parentWidget(),
                ok->text(),  !ok->icon().isNull()};
        ok->click();
        // The timer is still in the middle of its own signal, so it is deleted later and not on
        // the spot.
        poll->deleteLater();
    });
    poll->start(10);
}

// Runs the startup list and waits until the main window is active, so that a box has a main window
// and an active window to belong to.
class QtMessageBoxServiceTest : public FormFixture
{
protected:
    QtMessageBoxServiceTest()
    {
        StartupList::run();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_main));
    }

    THIMainForm m_main {QStringLiteral("Velmo калькулятор+ v 1.0"), QSize(300, 300)};
};

TEST_F(QtMessageBoxServiceTest, OneOkButtonNoIconTextAsGiven)
{
    SeenBox seen;
    answerNextBox(seen);
    // Returns only once the box has been closed, so `seen` is complete on the next line.
    QtMessageBoxService().show(MessageOwner::None, "String-Debug",
                               "Синтаксическая ошибка\r\nпозиция 3");
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.caption, QStringLiteral("String-Debug"));
    // The Windows line end "\r\n" is expected to arrive in the box as a plain "\n".
    EXPECT_EQ(seen.text, QStringLiteral("Синтаксическая ошибка\nпозиция 3"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.okText, QStringLiteral("OK"));
    EXPECT_FALSE(seen.okHasIcon) << "a plain button, without the style's picture";
}

TEST_F(QtMessageBoxServiceTest, OwnerAsAsked)
{
    struct OwnerCase
    {
        MessageOwner owner;
        QWidget *expected;
    };
    // The active window is looked up while this table is built, with the fixture's main window
    // active, so that is the owner expected in the last row.
    const OwnerCase cases[] = {
        {MessageOwner::None, nullptr},
        {MessageOwner::MainWindow, &m_main},
        {MessageOwner::ActiveWindow, QApplication::activeWindow()},
    };
    for (const OwnerCase &row : cases) {
        // The box before has gone; the main window is the active one again.
        m_main.activateWindow();
        // Activation takes effect only after the window system has answered, so the test waits for
        // it before asking for the next box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_main));
        SeenBox seen;
        answerNextBox(seen);
        QtMessageBoxService().show(row.owner, "Velmo Studio Info", "Сделано в Velmo Studio.");
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.owner, row.expected) << static_cast<int>(row.owner);
    }
}

TEST(QtServicesTest, InstallPutsTheQtServicesInPlace)
{
    installQtServices();
    // Casting the address gives null for a wrong type, where casting the reference would throw and
    // end the test early.
    EXPECT_NE(dynamic_cast<QtMessageBoxService *>(&Services::messageBox()), nullptr);
    EXPECT_NE(dynamic_cast<QtScreenService *>(&Services::screen()), nullptr);
    EXPECT_NE(dynamic_cast<QtSettingsService *>(&Services::settings()), nullptr);
    EXPECT_NE(dynamic_cast<QtShellService *>(&Services::shell()), nullptr);
    EXPECT_NE(dynamic_cast<QtPopupMenu *>(&Services::popupMenu()), nullptr);
    EXPECT_NE(dynamic_cast<QtClipboard *>(&Services::clipboard()), nullptr);
    // Takes the services out again, so that they are not still in place for tests run later in the
    // same process.
    Services::setPopupMenu(nullptr);
    Services::setClipboard(nullptr);
    Services::setMessageBox(nullptr);
    Services::setScreen(nullptr);
    Services::setSettings(nullptr);
    Services::setShell(nullptr);
}

} // namespace
} // namespace velmo

#include "qtservices_test.moc"
