// One application object for every test of this executable, on the offscreen platform so that
// no window appears and the system clipboard is never touched.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class OffscreenApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "archive_tests";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] ::testing::Environment *const kApplication =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication);

} // namespace
