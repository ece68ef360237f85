// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/shownstretch.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velmo {
namespace {

constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int kWidth = 271; // the archive row's text area
constexpr int kHeight = 20;

// `unit` repeated up to `length` characters.
QString repeated(const QString &unit, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

QImage drawn(const QFont &font, const QString &text)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, kWidth, kHeight), kFlags, text);
    return image;
}

struct StretchCase
{
    const char *name;
    QString text;
    bool cut; // whether the stretch is shorter than the text
};

TEST(ShownStretchTest, DrawsTheSamePixelsAsTheWholeText)
{
    const StretchCase cases[] = {
        {"a short equality", QStringLiteral("2+2=4"), false},
        {"digits and signs", repeated(QStringLiteral("12+"), 20000), true},
        {"cyrillic letters", repeated(QStringLiteral("абв="), 20000), true},
        // A cut between the two halves of a pair would leave a broken character.
        {"characters outside the basic plane", repeated(QStringLiteral("\U0001D7D9+"), 20001),
         true},
        {"combining marks", repeated(QStringLiteral("e\u0301"), 20000), true},
        // Nothing of it takes room: the stretch must grow to the whole text.
        {"zero-width spaces", repeated(QStringLiteral("\u200B"), 20000), false},
        {"a long invisible start", repeated(QStringLiteral("\u200B"), 3000) + repeated("7", 3000),
         true},
    };
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics metrics(font, &probe);
    for (const StretchCase &row : cases) {
        SCOPED_TRACE(row.name);
        const QString stretch = shownStretch(row.text, metrics, kWidth, kFlags);
        EXPECT_TRUE(row.text.startsWith(stretch));
        EXPECT_EQ(stretch.size() < row.text.size(), row.cut) << stretch.size();
        ASSERT_FALSE(stretch.isEmpty());
        EXPECT_FALSE(stretch.back().isHighSurrogate());
        EXPECT_EQ(drawn(font, stretch), drawn(font, row.text));
    }
}

} // namespace
} // namespace velmo
