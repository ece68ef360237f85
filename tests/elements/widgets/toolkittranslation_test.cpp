// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/toolkittranslation.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace velmo {
namespace {

// The texts of an edit box's context menu, separators left out.
QStringList contextMenuTexts()
{
    QLineEdit line;
    // The caller owns the menu, hence the unique_ptr. Its texts are translated when it is created,
    // so a translator has to be installed before this call to have an effect.
    const std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// One letter from U+0400 to U+04FF is enough, because a translated menu text may still hold Latin
// parts such as a shortcut name.
bool hasCyrillic(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    }
    return false;
}

TEST(ToolkitTranslationTest, ContextMenuReadsInRussian)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_ru.qm")))
        GTEST_SKIP() << "qtbase_ru.qm is not installed (Debian package qt6-translations-l10n)";
    QTranslator *translator = installToolkitTranslation();
    ASSERT_NE(translator, nullptr);
    const QStringList texts = contextMenuTexts();
    // The translator is removed and deleted before any check on the texts, so a failed check
    // cannot leave Russian texts behind for the next test.
    QCoreApplication::removeTranslator(translator);
    delete translator;

    // Without this check an empty menu would pass the loop below unnoticed.
    ASSERT_FALSE(texts.isEmpty());
    for (const QString &text : texts)
        EXPECT_TRUE(hasCyrillic(text)) << text.toStdString();
}

TEST(ToolkitTranslationTest, MissingFileChangesNothing)
{
    // A fresh temporary folder holds no translation file, so the installation has to fail and
    // return null.
    QTemporaryDir empty;
    const QStringList before = contextMenuTexts();
    EXPECT_EQ(installToolkitTranslation(empty.path()), nullptr);
    EXPECT_EQ(contextMenuTexts(), before);
    EXPECT_FALSE(hasCyrillic(before.join(QString()))) << "the toolkit's English texts remain";
}

} // namespace
} // namespace velmo
