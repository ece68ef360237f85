// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/legendtext.h"
#include "tools/artgen/words.h"

#include "evaluator/cp1251.h"

#include <string>

namespace artgen {

namespace {

// Each notation is padded to 6 characters so the explanations line up. The spellings are
// the legend's own, kept character for character; the х in "число х" is Cyrillic.
const char *const kLines[] = {
    QT_TRANSLATE_NOOP("velmo", "+     - плюс"),
    QT_TRANSLATE_NOOP("velmo", "-     - минус"),
    QT_TRANSLATE_NOOP("velmo", "/     - разделить"),
    QT_TRANSLATE_NOOP("velmo", "*     - умножить"),
    QT_TRANSLATE_NOOP("velmo", "sin   - синус"),
    QT_TRANSLATE_NOOP("velmo", "cos   - косинус"),
    QT_TRANSLATE_NOOP("velmo", "tg    - тангенс"),
    QT_TRANSLATE_NOOP("velmo", "ctg   - котангенс"),
    QT_TRANSLATE_NOOP("velmo", "asin  - арксинус"),
    QT_TRANSLATE_NOOP("velmo", "acos  - арккосинус"),
    QT_TRANSLATE_NOOP("velmo", "x^y   - число \u0445 в степени y"),
    QT_TRANSLATE_NOOP("velmo", "Sqrt  - извлечение кв. корня"),
    QT_TRANSLATE_NOOP("velmo", "Sqr   - возведение в квадрат"),
    QT_TRANSLATE_NOOP("velmo", "mod   - остаток от деления"),
    QT_TRANSLATE_NOOP("velmo", "div   - целочисл. деление"),
    QT_TRANSLATE_NOOP("velmo", "and   - битовая опер. \"и\""),
    QT_TRANSLATE_NOOP("velmo", "or    - битовая опер. \"или\""),
    QT_TRANSLATE_NOOP("velmo", "xor   - битовая опер. xor"),
    QT_TRANSLATE_NOOP("velmo", "pi    - число pi(~3.14)"),
    QT_TRANSLATE_NOOP("velmo", "=     - равно"),
    QT_TRANSLATE_NOOP("velmo", ">     - больше"),
    QT_TRANSLATE_NOOP("velmo", "<     - меньше"),
    QT_TRANSLATE_NOOP("velmo", ">=    - больше или ранво"),
    QT_TRANSLATE_NOOP("velmo", "<=    - меншье или равно"),
};

} // namespace

QStringList legendLines()
{
    QStringList lines;
    for (const char *line : kLines)
        lines.append(words(line));
    return lines;
}

QByteArray encodeLegend(const QStringList &lines)
{
    const std::string bytes =
        velmo::utf8ToWindows1251(lines.join(QStringLiteral("\r\n")).toStdString());
    // The code page leaves 0x98 unassigned, so that byte only ever stands for a character the
    // legend cannot hold.
    if (bytes.find(velmo::kUnmappableByte) != std::string::npos)
        return {};
    QByteArray encoded(bytes.data(), qsizetype(bytes.size()));
    encoded.append('\0');
    return encoded;
}

} // namespace artgen
