// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/eventgate.h"
#include "elements/widgets/thimainform.h"
#include "tests/elements/widgets/formfixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Notes what happens to a window, with the state of the event gate at that moment.
class Witness : public QObject
{
public:
    Witness(QWidget &window, std::string name, std::vector<std::string> &log)
        : m_name(std::move(name))
        , m_log(log)
    {
        // Qt drops an event filter once its object is destroyed, so a Witness stops noting at the
        // end of its block. The log is held by reference and must outlive it.
        window.installEventFilter(this);
    }

protected:
    // The filter sees an event before the window handles it, so the gate state noted for a close
    // request is the one from before the window reacts.
    bool eventFilter(QObject *, QEvent *event) override
    {
        const char *gate = EventGate::isOpen() ? " (gate open)" : " (gate closed)";
        if (event->type() == QEvent::Close)
            m_log.push_back(m_name + " asked to close" + gate);
        else if (event->type() == QEvent::Hide)
            m_log.push_back(m_name + " hidden" + gate);
        // Returning true would swallow the event, and the window would never act on the close
        // request.
        return false;
    }

private:
    std::string m_name;
    std::vector<std::string> &m_log;
};

class FormClosingTest : public FormFixture
{
protected:
    FormClosingTest()
    {
        StartupList::run();
        m_power.open(TData());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_power));
    }

    THIMainForm m_main {QStringLiteral("Velmo калькулятор+ v 1.0"), QSize(300, 300)};
    // Both dialogs are built on m_main, so they are declared after it and destroyed before it.
    THIMainForm m_power {m_main, QStringLiteral("x^y"), QSize(193, 144)};
    THIMainForm m_legend {m_main, QStringLiteral("Расшифровка обозначений"), QSize(300, 150)};
    std::vector<std::string> m_log;
};

TEST_F(FormClosingTest, DialogsAskedToCloseThenGateClosedThenWindowCloses)
{
    const std::vector<std::pair<const char *, std::function<void(THIMainForm &)>>> routes = {
        {"close()",
         [](THIMainForm &form) {
             form.close();
         }},
        {"close input",
         [](THIMainForm &form) {
             form.closeWindow();
         }},
        {"system close",
         [](THIMainForm &form) {
             form.windowHandle()->close();
         }},
    };
    for (const auto &[route, closeIt] : routes) {
        // The previous route left the gate closed and the windows hidden, so each route sets up
        // the same start again.
        EventGate::open();
        m_main.show();
        m_power.open(TData());
        m_log.clear();
        {
            // The witnesses live only in this block, so the log holds nothing but what closing
            // sets off.
            Witness main(m_main, "main", m_log);
            Witness power(m_power, "power", m_log);
            Witness legend(m_legend, "legend", m_log);
            closeIt(m_main);
        }
        // The legend was never opened: it is asked to close but has no hide to note. The gate is
        // still open for both dialogs and is closed by the time the main window hides.
        const std::vector<std::string> expected = {
            "main asked to close (gate open)", "power asked to close (gate open)",
            "power hidden (gate open)",        "legend asked to close (gate open)",
            "main hidden (gate closed)",
        };
        EXPECT_EQ(m_log, expected) << route;
        EXPECT_FALSE(EventGate::isOpen()) << route;
        EXPECT_FALSE(m_main.isVisible()) << route;
        EXPECT_FALSE(m_power.isVisible()) << route;
    }
}

TEST_F(FormClosingTest, ClosingTheMainWindowEndsTheEventLoop)
{
    // The zero timer fires only once exec is running, so the close happens inside the loop it
    // should end.
    QTimer::singleShot(0, &m_main, [this] { m_main.close(); });
    // Should the loop not end, this ends it and the test fails.
    bool stuck = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &guard, [&stuck] {
        stuck = true;
        QCoreApplication::quit();
    });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    // The guard's quit also makes exec return 0, so the return value alone could not tell a normal
    // end from a stuck loop.
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(m_power.isVisible());
}

} // namespace
} // namespace velmo
