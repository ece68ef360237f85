// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineedit/lineslice.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace velmo {

namespace {

// A line separator would end the one line early, and control characters would show as boxes; the
// standard line edit shows all of them as spaces too.
QString shown(QString text)
{
    // Each replacement is one character for one, so the laid-out text keeps its length and its
    // places still map to indices of the whole text. A tab stays a tab.
    for (QChar &c : text) {
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QLatin1Char(' ');
    }
    return text;
}

// An index between the halves of a surrogate pair moves back to the pair's start, so neither end
// of a slice shows half a character. With a pair at 4 and 5, index 5 becomes 4, while 4 and 6
// stay.
qsizetype clampedBoundary(const QString &text, qsizetype index)
{
    index = std::clamp<qsizetype>(index, 0, text.size());
    if (index > 0 && index < text.size() && text.at(index).isLowSurrogate()
        && text.at(index - 1).isHighSurrogate())
        --index;
    return index;
}

} // namespace

// Members are initialised in the order they are declared, and the caret and the layout read
// m_start and m_end, so those two must stay declared first. `from` must not lie beyond `to`, as
// std::clamp needs ordered bounds.
LineSlice::LineSlice(const QString &text, qsizetype from, qsizetype to, const QFont &font,
                     const Composing &composing, Qt::LayoutDirection direction)
    : m_start(clampedBoundary(text, from))
    , m_end(clampedBoundary(text, to))
    , m_caret(std::clamp(composing.caret, m_start, m_end))
    , m_composingLength(composing.text.size())
    , m_layout(shown(text.mid(m_start, m_end - m_start)), font)
{
    QTextOption option = m_layout.textOption();
    // Without this flag the natural width would leave out spaces at the end of the slice.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    // Set outright, since the stretch alone may begin with characters of the other direction than
    // the whole text.
    option.setTextDirection(direction);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    if (m_composingLength > 0) {
        m_layout.setPreeditArea(static_cast<int>(m_caret - m_start), composing.text);
        QList<QTextLayout::FormatRange> formats = composing.formats;
        // The formats count from the start of the unfinished text, the layout from the start of
        // the slice: with the caret 4 places into the slice, a range at 0 moves to 4.
        for (QTextLayout::FormatRange &range : formats)
            range.start += static_cast<int>(m_caret - m_start);
        m_layout.setFormats(formats);
    }
    m_layout.beginLayout();
    m_layout.createLine();
    m_layout.endLayout();
}

// Places after the caret are pushed on by the unfinished text. With the slice starting at 10, the
// caret at 14 and 3 unfinished characters, index 14 gives 4 and index 15 gives 8.
int LineSlice::position(qsizetype index) const
{
    index = std::clamp(index, m_start, m_end);
    return static_cast<int>(index - m_start + (index > m_caret ? m_composingLength : 0));
}

// The reverse of position(): in the same example 4 to 7 all give index 14, as a place inside the
// unfinished text has no index of its own, and 8 gives 15.
qsizetype LineSlice::indexOf(int position) const
{
    const qsizetype caret = m_caret - m_start;
    if (position <= caret)
        return m_start + position;
    if (position < caret + m_composingLength)
        return m_caret;
    return m_start + position - m_composingLength;
}

qreal LineSlice::x(qsizetype index) const
{
    return m_layout.lineAt(0).cursorToX(position(index));
}

qreal LineSlice::composingX(qsizetype offset) const
{
    return m_layout.lineAt(0).cursorToX(position(m_caret) + static_cast<int>(offset));
}

qsizetype LineSlice::nearest(qreal x) const
{
    return indexOf(m_layout.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters));
}

void LineSlice::draw(QPainter &painter, QPointF origin, qsizetype selectionStart,
                     qsizetype selectionEnd, const QTextCharFormat &highlight) const
{
    QList<QTextLayout::FormatRange> selections;
    // The selection is cut to the slice; one that lies wholly outside leaves `from` at or beyond
    // `to`, and nothing is highlighted.
    const qsizetype from = std::max(selectionStart, m_start);
    const qsizetype to = std::min(selectionEnd, m_end);
    if (from < to)
        selections.append({position(from), position(to) - position(from), highlight});
    m_layout.draw(&painter, origin, selections);
}

// The offset counts only when `index` is the composing caret; at any other index it is ignored.
void LineSlice::drawCaret(QPainter &painter, QPointF origin, qsizetype index,
                          qsizetype composingOffset, int width) const
{
    m_layout.drawCursor(&painter, origin,
                        position(index) + static_cast<int>(index == m_caret ? composingOffset : 0),
                        width);
}

} // namespace velmo
