// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way a test program starts Qt: the application object is made before the first test and
// freed after the last, on the offscreen platform unless one was chosen, so no window appears and
// the system clipboard is never touched. A test program asks for it once, at namespace scope:
//
//     const bool kQtStarted = velmo::startQtForTests();                   // a QApplication
//     const bool kQtStarted = velmo::startQtForTests<TestApplication>();  // a subclass of it

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace velmo {

template<class Application> class QtTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<Application>(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[12] = "velmo_tests";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<Application> m_application;
};

/// Registers the application object of the tests; returns true so it can initialise a constant.
template<class Application = QApplication> bool startQtForTests()
{
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<Application>);
    return true;
}

} // namespace velmo
