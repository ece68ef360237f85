// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/fontsetup.h"
#include "elements/widgets/thiedit.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Checks the two ways the calculator's fonts get into the application: put off until a text is
// drawn, or installed at once. The first test needs a process where the fonts are not in yet, and
// skips itself when they already resolve or when the font file is absent.
constexpr const char *kBitmapFaceFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

struct FontCase
{
    const char *family;
    const char *file;
};

bool msSansSerifResolves()
{
    // QFont keeps whatever name it was asked for, while QFontInfo reports the family really
    // matched. The two differ as long as Qt substitutes another face.
    return QFontInfo(QFont(QStringLiteral("MS Sans Serif"), 8)).family()
        == QStringLiteral("MS Sans Serif");
}

// Put-off fonts stay out while an editor draws only its empty frame, and come in as soon as it
// has a text to lay out.
TEST(FontSetupTest, PutOffFontsComeInWithTheFirstTextDrawn)
{
    if (!QFile::exists(QString::fromLatin1(kBitmapFaceFile)))
        GTEST_SKIP() << "Wine's fonts are not installed";
    if (msSansSerifResolves())
        GTEST_SKIP() << "the fonts are in already: run this test in a process of its own";
    deferCalculatorFonts();
    THIEdit edit(nullptr, QRect(0, 0, 120, 21));
    edit.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Grabbing renders the widget without showing it, so the paint code runs here with an empty
    // text.
    edit.grab();
    EXPECT_FALSE(msSansSerifResolves());

    edit.setText(QStringLiteral("7*6"));
    edit.grab();
    EXPECT_TRUE(msSansSerifResolves());
}

TEST(FontSetupTest, CalculatorFontsResolveAndRenderCyrillic)
{
    installCalculatorFonts();
    const FontCase cases[] = {
        {"MS Sans Serif", kBitmapFaceFile},
        {"Tahoma", "/usr/share/wine/fonts/tahoma.ttf"},
    };
    for (const FontCase &row : cases) {
        const QFont font(QString::fromLatin1(row.family), 8);
        // The family is compared only where the font file exists. The Cyrillic letters below are
        // required either way, even of a substitute face.
        if (QFile::exists(QString::fromLatin1(row.file))) {
            EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(row.family));
        }
        const QFontMetrics metrics(font);
        for (char32_t letter : {U'Ж', U'ы', U'Ё'})
            EXPECT_TRUE(metrics.inFontUcs4(letter))
                << row.family << " letter U+" << std::hex << static_cast<uint32_t>(letter);
    }
}

} // namespace
} // namespace velmo
