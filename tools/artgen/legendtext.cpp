// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/legendtext.h"

#include "evaluator/cp1251.h"

#include <string>

namespace artgen {

namespace {

// Each notation is padded to 6 characters so the explanations line up. The spellings are
// the legend's own, kept character for character; the х in "число х" is Cyrillic.
const char *const kLines[] = {
    "+     - плюс",
    "-     - минус",
    "/     - разделить",
    "*     - умножить",
    "sin   - синус",
    "cos   - косинус",
    "tg    - тангенс",
    "ctg   - котангенс",
    "asin  - арксинус",
    "acos  - арккосинус",
    "x^y   - число \u0445 в степени y",
    "Sqrt  - извлечение кв. корня",
    "Sqr   - возведение в квадрат",
    "mod   - остаток от деления",
    "div   - целочисл. деление",
    "and   - битовая опер. \"и\"",
    "or    - битовая опер. \"или\"",
    "xor   - битовая опер. xor",
    "pi    - число pi(~3.14)",
    "=     - равно",
    ">     - больше",
    "<     - меньше",
    ">=    - больше или ранво",
    "<=    - меншье или равно",
};

} // namespace

QStringList legendLines()
{
    QStringList lines;
    for (const char *line : kLines)
        lines.append(QString::fromUtf8(line));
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
