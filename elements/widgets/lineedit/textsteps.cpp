// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineedit/textsteps.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace velmo {

namespace {

// Characters examined on each side of the caret for a character step: far more than any
// character with its marks takes. A longer cluster makes the stretch grow.
constexpr qsizetype kStretch = 64;

bool isRegionalIndicator(const QString &text, qsizetype index)
{
    return index >= 0 && index + 1 < text.size() && text.at(index).unicode() == 0xD83C
        && text.at(index + 1).unicode() >= 0xDDE6 && text.at(index + 1).unicode() <= 0xDDFF;
}

// A place to start a stretch at: never inside a surrogate pair, and never between the halves
// of a flag, which pair up counted from the start of their run however long it is.
qsizetype stretchStart(const QString &text, qsizetype index)
{
    index = std::clamp<qsizetype>(index, 0, text.size());
    if (index > 0 && index < text.size() && text.at(index).isLowSurrogate()
        && text.at(index - 1).isHighSurrogate())
        --index;
    if (!isRegionalIndicator(text, index))
        return index;
    qsizetype before = 0;
    for (qsizetype at = index - 2; isRegionalIndicator(text, at); at -= 2)
        ++before;
    return before % 2 == 0 ? index : index - 2;
}

qsizetype stretchEnd(const QString &text, qsizetype index)
{
    index = std::clamp<qsizetype>(index, 0, text.size());
    if (index > 0 && index < text.size() && text.at(index).isLowSurrogate()
        && text.at(index - 1).isHighSurrogate())
        ++index;
    return index;
}

// What the standard line edit counts as space between words: what `QChar::isSpace` says, and
// the control characters it shows as spaces.
bool isWordSpace(QChar c)
{
    return c.unicode() < 0x20 || c.isSpace();
}

// The punctuation the standard line edit's word steps stop at, each run of it a word of its own.
bool isWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case '.':
    case ',':
    case '?':
    case '!':
    case '@':
    case '#':
    case '$':
    case ':':
    case ';':
    case '-':
    case '<':
    case '>':
    case '[':
    case ']':
    case '(':
    case ')':
    case '{':
    case '}':
    case '=':
    case '/':
    case '+':
    case '%':
    case '&':
    case '^':
    case '*':
    case '\'':
    case '"':
    case '`':
    case '~':
    case '|':
    case '\\':
        return true;
    default:
        return false;
    }
}

} // namespace

qsizetype nextCharacterStep(const QString &text, qsizetype from)
{
    from = std::clamp<qsizetype>(from, 0, text.size());
    if (from == text.size())
        return from;
    const qsizetype start = stretchStart(text, from - kStretch);
    for (qsizetype reach = kStretch;; reach *= 2) {
        const qsizetype end = stretchEnd(text, from + reach);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + start,
                                   end - start);
        finder.setPosition(from - start);
        const qsizetype step = start + finder.toNextBoundary();
        if ((step > from && step < end) || end == text.size())
            return step > from ? step : end;
    }
}

qsizetype previousCharacterStep(const QString &text, qsizetype from)
{
    from = std::clamp<qsizetype>(from, 0, text.size());
    if (from == 0)
        return 0;
    const qsizetype end = stretchEnd(text, from + kStretch);
    for (qsizetype reach = kStretch;; reach *= 2) {
        const qsizetype start = stretchStart(text, from - reach);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + start,
                                   end - start);
        finder.setPosition(from - start);
        const qsizetype step = start + finder.toPreviousBoundary();
        if ((step > start && step < from) || start == 0)
            return step >= start && step < from ? step : 0;
    }
}

// A run of separators is one word, any other run up to a space or separator another; the spaces
// after a word belong to it.
qsizetype nextWordStep(const QString &text, qsizetype from)
{
    const qsizetype length = text.size();
    qsizetype at = std::clamp<qsizetype>(from, 0, length);
    if (at < length && isWordSeparator(text.at(at))) {
        while (at < length && isWordSeparator(text.at(at)))
            ++at;
    } else {
        while (at < length && !isWordSpace(text.at(at)) && !isWordSeparator(text.at(at)))
            ++at;
    }
    while (at < length && isWordSpace(text.at(at)))
        ++at;
    return at;
}

qsizetype previousWordStep(const QString &text, qsizetype from)
{
    qsizetype at = std::clamp<qsizetype>(from, 0, text.size());
    while (at > 0 && isWordSpace(text.at(at - 1)))
        --at;
    if (at > 0 && isWordSeparator(text.at(at - 1))) {
        while (at > 0 && isWordSeparator(text.at(at - 1)))
            --at;
    } else {
        while (at > 0 && !isWordSpace(text.at(at - 1)) && !isWordSeparator(text.at(at - 1)))
            --at;
    }
    return at;
}

std::pair<qsizetype, qsizetype> wordAt(const QString &text, qsizetype index)
{
    index = std::clamp<qsizetype>(index, 0, text.size());
    const qsizetype start = previousWordStep(text, std::min(index + 1, text.size()));
    qsizetype end = nextWordStep(text, start);
    while (end > index && end > start && text.at(end - 1).isSpace())
        --end;
    return {start, end};
}

} // namespace velmo
