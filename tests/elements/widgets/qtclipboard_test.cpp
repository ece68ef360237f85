// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Checks through the application's own clipboard that QtClipboard puts text there unchanged,
// Cyrillic and "&" included, and that setting an empty text clears it.
TEST(QtClipboardTest, PutsPlainText)
{
    QtClipboard clipboard;
    for (const char *text : {"2+2=4", "корень(16)=4", "a&b"}) {
        SCOPED_TRACE(text);
        clipboard.setText(text);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
    }
}

TEST(QtClipboardTest, EmptyTextEmptiesTheClipboard)
{
    QtClipboard clipboard;
    clipboard.setText("2+2=4");
    clipboard.setText("");
    // An empty text() alone would not tell a cleared clipboard from one holding an empty string,
    // so the formats are checked too.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data == nullptr || data->formats().isEmpty());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

} // namespace
} // namespace velmo
