// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The legend as the legend dialog must list it, spellings included; the х in line 11 is
// Cyrillic. Written out here rather than read from the artwork tool, so the tests check what
// the tool produced instead of repeating it.

namespace velmo {

inline constexpr const char *kExpectedLegend[] = {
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

} // namespace velmo
