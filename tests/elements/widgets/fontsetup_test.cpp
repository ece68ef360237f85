// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/fontsetup.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace velmo {
namespace {

struct FontCase
{
    const char *family;
    const char *file;
};

TEST(FontSetupTest, CalculatorFontsResolveAndRenderCyrillic)
{
    installCalculatorFonts();
    const FontCase cases[] = {
        {"MS Sans Serif", "/usr/share/wine/fonts/ms_sans_serif.ttf"},
        {"Tahoma", "/usr/share/wine/fonts/tahoma.ttf"},
    };
    for (const FontCase &row : cases) {
        const QFont font(QString::fromLatin1(row.family), 8);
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
