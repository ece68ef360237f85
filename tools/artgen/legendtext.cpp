#include "tools/artgen/legendtext.h"

#include "resources/windows1251.h"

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
    const QString text = lines.join(QStringLiteral("\r\n"));
    QByteArray bytes;
    bytes.reserve(text.size() + 1);
    for (QChar character : text) {
        const int byte = velmo::utf16ToWindows1251(character.unicode());
        if (byte < 0)
            return {};
        bytes.append(char(byte));
    }
    bytes.append('\0');
    return bytes;
}

} // namespace artgen
