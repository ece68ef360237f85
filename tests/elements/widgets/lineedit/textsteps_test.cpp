// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineedit/textsteps.h"

#include <QTextLayout>

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QString kFlag = QString::fromUtf16(u"\U0001F1F7\U0001F1FA");

QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Every caret place of `text` as the standard layout finds it, stepping both ways.
void expectStepsOfTheLayout(const QString &text)
{
    QTextLayout layout(text);
    for (int at = 0; at <= text.size(); ++at) {
        EXPECT_EQ(nextCharacterStep(text, at),
                  layout.nextCursorPosition(at, QTextLayout::SkipCharacters))
            << "next character from " << at;
        EXPECT_EQ(previousCharacterStep(text, at),
                  layout.previousCursorPosition(at, QTextLayout::SkipCharacters))
            << "previous character from " << at;
        EXPECT_EQ(nextWordStep(text, at), layout.nextCursorPosition(at, QTextLayout::SkipWords))
            << "next word from " << at;
        EXPECT_EQ(previousWordStep(text, at),
                  layout.previousCursorPosition(at, QTextLayout::SkipWords))
            << "previous word from " << at;
    }
}

// Texts whose words or characters are longer than the stretch a step looks at first, and runs
// of flags that pair up only when counted from their start.
TEST(TextStepsTest, StepsAreTheLayoutsWhateverTheStretch)
{
    const QString texts[] = {
        QStringLiteral("sin(12) + cos 3\t4\n5"),
        QStringLiteral("1+") + QString(100, QLatin1Char('7')) + QStringLiteral("+2"),
        QStringLiteral("x") + repeated(kFlag, 40),
        QStringLiteral("12") + kFlag.left(2) + repeated(kFlag, 40) + QStringLiteral("3"),
        QStringLiteral("a") + repeated(QStringLiteral("\u0301"), 150) + QStringLiteral("b c"),
        QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467 e\u0301\U0001F600!"),
        QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD 12+3 \u0633\u0644\u0627\u0645"),
        QStringLiteral("..,,  ;;ab\u00A0cd"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        expectStepsOfTheLayout(text);
    }
}

// One word of five million digits: a word step crosses it whole, from either end or the middle.
TEST(TextStepsTest, WordStepsCrossAWordOfAnyLength)
{
    const qsizetype length = 5 << 20;
    const QString word(length, QLatin1Char('7'));
    EXPECT_EQ(previousWordStep(word, length), 0);
    EXPECT_EQ(nextWordStep(word, 0), length);
    EXPECT_EQ(wordAt(word, length / 2), std::make_pair(qsizetype(0), length));
    EXPECT_EQ(nextCharacterStep(word, length / 2), length / 2 + 1);
    EXPECT_EQ(previousCharacterStep(word, length / 2), length / 2 - 1);
    const QString flags = repeated(kFlag, 20000);
    EXPECT_EQ(nextCharacterStep(flags, flags.size() - 8), flags.size() - 4);
    EXPECT_EQ(previousCharacterStep(flags, flags.size() - 4), flags.size() - 8);
}

} // namespace
} // namespace velmo
