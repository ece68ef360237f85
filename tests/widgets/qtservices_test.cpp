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
#include "tests/widgets/formfixture.h"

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

#include <string>
#include <vector>

namespace velmo {
namespace {

// Points the user's configuration folder at `folder` for the life of the object.
class ConfigFolder
{
public:
    // The old value is saved before it is replaced, and the destructor puts it back. An unset
    // variable comes back as an empty one, which the XDG convention treats alike.
    explicit ConfigFolder(const QString &folder)
        : m_previous(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    }
    ~ConfigFolder() { qputenv("XDG_CONFIG_HOME", m_previous); }
    // A copy would restore the variable a second time, perhaps while another object still relies
    // on its own folder.
    ConfigFolder(const ConfigFolder &) = delete;
    ConfigFolder &operator=(const ConfigFolder &) = delete;

private:
    QByteArray m_previous;
};

TEST(QtSettingsServiceTest, MissingValueReadsEmpty)
{
    QTemporaryDir folder;
    // Declared after the temporary folder, so it is destroyed first and the variable stops naming
    // the folder before that is removed.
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
    // Overwrites the first value. The write to the float key in between uses the same value name,
    // so the reads below show that neither key disturbs the other.
    EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\view", "1250", "lite"));
    EXPECT_EQ(settings.readString("Software\\Velmo_calc\\view", "1250"), "lite");
    EXPECT_EQ(settings.readString("Software\\Velmo_calc\\float", "1250"), "yes");
    // A separate service object reads this, so the value cannot be living in a member of the
    // first.
    EXPECT_EQ(QtSettingsService().readString("Software\\Velmo_calc\\float", "1250"), "yes")
        << "kept on disk";
}

TEST(QtSettingsServiceTest, CyrillicSurvivesTheStore)
{
    QTemporaryDir folder;
    ConfigFolder config(folder.path());
    ASSERT_TRUE(
        QtSettingsService().writeString("Software\\Velmo_calc\\view", "1250", "нормальный"));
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
    // A refused write must leave nothing behind: the same object that was given "no" still reads
    // an empty value.
    EXPECT_EQ(settings.readString("Software\\Velmo_calc\\float", "1250"), "");
}

// A settings file Qt cannot parse: its fault belongs to the read, and a write that reaches the
// file is no refusal.
TEST(QtSettingsServiceTest, DamagedFileIsNoReasonToReportARefusedWrite)
{
    // The length is passed because the first byte is already NUL; without it the array would be
    // empty. The second content has no NUL, so its length can be found from the literal.
    const QByteArray damaged[] = {
        QByteArray("\x00\xff\x01[\x7f\xfe\x00\x80\x00\x9c=\x00=\xc3\x28", 15),
        QByteArray("garbage\n[Software\n\"Velmo_calc\\view]\n1250=lite\n=\n]]]\x01\n"),
    };
    for (const QByteArray &content : damaged) {
        QTemporaryDir folder;
        ConfigFolder config(folder.path());
        // The test relies on the service keeping its values in Velmo_calc.ini directly under the
        // configuration folder; under another name the damage would never be read.
        QFile file(folder.filePath(QStringLiteral("Velmo_calc.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the content, so the service finds the damaged bytes on disk and not an
        // empty file.
        file.close();

        // One object does both the read and the writes, and the read comes first, so a parse error
        // it leaves behind is there to be mistaken for a failed write.
        QtSettingsService settings;
        EXPECT_EQ(settings.readString("Software\\Velmo_calc\\float", "1250"), "")
            << content.toHex().toStdString();
        EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\float", "1250", "no"))
            << content.toHex().toStdString();
        EXPECT_EQ(settings.readString("Software\\Velmo_calc\\float", "1250"), "no");
        // A second write, to another key and with Cyrillic text, shows that the store stays usable
        // after the first one.
        EXPECT_TRUE(settings.writeString("Software\\Velmo_calc\\view", "1250", "лайт"));
        EXPECT_EQ(settings.readString("Software\\Velmo_calc\\view", "1250"), "лайт");
    }
}

// Takes the place of the browser for http, https and file addresses.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    std::vector<QUrl> opened;
    // QDesktopServices calls its handler by name through the meta-object, so the method must be
    // invokable and the class needs Q_OBJECT, with the moc output included at the end of the file.
    Q_INVOKABLE void open(const QUrl &url) { opened.push_back(url); }
};

// Routes four schemes to m_browser, so that opening an address neither starts a real program nor
// goes unnoticed. File and mailto are caught as well, since a refusal is proved by the browser's
// list staying empty.
class QtShellServiceTest : public testing::Test
{
protected:
    QtShellServiceTest()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_browser, "open");
    }
    ~QtShellServiceTest() override
    {
        // The handlers are registered for the whole process and do not own their receiver. This
        // body runs before the members are destroyed, so no scheme is left pointing at a dead
        // m_browser.
        for (const char *scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    UrlCatcher m_browser;
    QtShellService m_shell;
};

TEST_F(QtShellServiceTest, OpensWebAddresses)
{
    EXPECT_TRUE(m_shell.openUrl("http://example.com/velmo"));
    // A scheme is not case-sensitive, so capitals must be accepted as well.
    EXPECT_TRUE(m_shell.openUrl("HTTPS://example.com/"));
    // Asserted, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(m_browser.opened.size(), 2u);
    EXPECT_EQ(m_browser.opened[0], QUrl(QStringLiteral("http://example.com/velmo")));
}

TEST_F(QtShellServiceTest, RefusesAnythingButWebAddresses)
{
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
    // The return values alone would not show that an address was refused before being handed on.
    EXPECT_TRUE(m_browser.opened.empty());
}

TEST_F(QtShellServiceTest, OpensTheShippedGuideAndNoOtherFile)
{
    QTemporaryDir folder;
    const QString guidePath = folder.filePath(QStringLiteral("share/velmo/guide.html"));
    // Opening a QFile for writing does not create missing folders, so they are made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(guidePath).path()));
    // Both files exist, so the other one is refused for not being the guide and not for being
    // absent. Each is closed when its QFile goes out of scope.
    for (const char *name : {"share/velmo/guide.html", "share/velmo/other.html"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Unlike m_shell, this one is given a guide. Its file addresses still arrive at m_browser,
    // because the handlers belong to the process and not to a shell.
    QtShellService shell(guidePath);
    const QUrl guide = QUrl::fromLocalFile(guidePath);
    EXPECT_TRUE(shell.openUrl(guide.toString(QUrl::FullyEncoded).toStdString()));
    EXPECT_TRUE(shell.openUrl(guide.toString(QUrl::FullyEncoded).toStdString())) << "each time";

    // Only the guide's exact address passes. A detour through ".." to the same file, an added
    // query or fragment, and the bare path without a scheme are all refused.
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
    // Two is the count from the accepted calls above, so none of the refused addresses reached the
    // browser.
    ASSERT_EQ(m_browser.opened.size(), 2u);
    EXPECT_EQ(m_browser.opened[0], guide);

    // A guide that is not there is not opened either.
    ASSERT_TRUE(QFile::remove(guidePath));
    EXPECT_FALSE(shell.openUrl(guide.toString().toStdString()));
    // A shell made without a guide path must not take a file address that names no file for its
    // guide.
    EXPECT_FALSE(QtShellService(QString()).openUrl("file:"));
    EXPECT_EQ(m_browser.opened.size(), 2u);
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
    // The icon, button count and `okHasIcon` start out different from what the tests expect, so a
    // box that was never examined cannot pass by its defaults.
    QMessageBox::Icon icon = QMessageBox::Information;
    qsizetype buttons = 0;
    QWidget *owner = nullptr;
    QString okText;
    bool okHasIcon = true;
};

// Answers the next modal message box with OK once it is up, noting what it showed.
void answerNextBox(SeenBox &seen)
{
    // The caller is about to block in show(), so the answer must come from a timer that runs
    // inside the box's own event loop. `seen` is held by reference and has to outlive the timer.
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        // Everything is noted before the click, because the click closes the box.
        seen = {true,        box->windowTitle(),    box->text(),
                box->icon(), box->buttons().size(), box->parentWidget(),
                ok->text(),  !ok->icon().isNull()};
        ok->click();
        // The timer's work is done, and it must not answer a later box. Deletion is deferred
        // because this lambda is running from the timer's own signal.
        poll->deleteLater();
    });
    poll->start(10);
}

class QtMessageBoxServiceTest : public FormFixture
{
protected:
    // Members are built before this body runs, so the form exists when the startup list is run and
    // its activation awaited. The owner test depends on the form being the active window.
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
    // Must come before show(), which returns only after the box has been answered.
    answerNextBox(seen);
    QtMessageBoxService().show(MessageOwner::None, "String-Debug",
                               "Синтаксическая ошибка\r\nпозиция 3");
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.caption, QStringLiteral("String-Debug"));
    // The CR LF passed in reaches the box as a single line feed.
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
    // The active window is looked up once, here; after the fixture's wait that is the main form,
    // so the last two rows expect the same owner by different routes.
    const OwnerCase cases[] = {
        {MessageOwner::None, nullptr},
        {MessageOwner::MainWindow, &m_main},
        {MessageOwner::ActiveWindow, QApplication::activeWindow()},
    };
    for (const OwnerCase &row : cases) {
        // The box before has gone; the main window is the active one again.
        m_main.activateWindow();
        // Activation is asynchronous, so without the wait the ActiveWindow row could be resolved
        // while no window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_main));
        // Fresh for each row, so that the answer to an earlier box cannot count for this one.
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
    // The accessors return interface references; casting the address gives null, not an exception,
    // when another implementation is in place.
    EXPECT_NE(dynamic_cast<QtMessageBoxService *>(&Services::messageBox()), nullptr);
    EXPECT_NE(dynamic_cast<QtScreenService *>(&Services::screen()), nullptr);
    EXPECT_NE(dynamic_cast<QtSettingsService *>(&Services::settings()), nullptr);
    EXPECT_NE(dynamic_cast<QtShellService *>(&Services::shell()), nullptr);
    EXPECT_NE(dynamic_cast<QtPopupMenu *>(&Services::popupMenu()), nullptr);
    EXPECT_NE(dynamic_cast<QtClipboard *>(&Services::clipboard()), nullptr);
    // The services are shared by the whole program, so the six slots checked above are cleared to
    // keep the Qt ones from reaching later tests.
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
