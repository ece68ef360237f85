// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

namespace velmo {

/// A stretch of a line's text laid out on its own, so that a text of any length costs only the
/// shaping of the part around the view or the caret. Indices are those of the whole text; an
/// input method's unfinished text may sit at the caret, as a line edit shows it.
class LineSlice
{
public:
    /// What the slice shows besides the text itself.
    struct Composing
    {
        qsizetype caret = 0;
        QString text;
        QList<QTextLayout::FormatRange> formats;
    };

    /// Lays out `text` from about `from` to about `to` (never splitting a surrogate pair), in
    /// the whole text's `direction`.
    LineSlice(const QString &text, qsizetype from, qsizetype to, const QFont &font,
              const Composing &composing, Qt::LayoutDirection direction);

    qsizetype start() const { return m_start; }
    qsizetype end() const { return m_end; }
    bool contains(qsizetype index) const { return index >= m_start && index <= m_end; }

    /// The x of the caret place before `index`, from the slice's left end.
    qreal x(qsizetype index) const;
    /// The x of a place inside the unfinished text, `offset` characters into it.
    qreal composingX(qsizetype offset) const;
    /// The caret place nearest to `x`.
    qsizetype nearest(qreal x) const;
    /// The slice's width; its x run from 0 to that, whichever way the text reads.
    qreal width() const { return m_layout.lineAt(0).naturalTextWidth(); }
    /// Height above the baseline.
    qreal ascent() const { return m_layout.lineAt(0).ascent(); }
    /// The line's height.
    qreal height() const { return m_layout.lineAt(0).height(); }

    /// Paints the slice with its left end at `origin`, `selection` (indices of the whole text)
    /// highlighted with `highlight`.
    void draw(QPainter &painter, QPointF origin, qsizetype selectionStart, qsizetype selectionEnd,
              const QTextCharFormat &highlight) const;
    /// Paints a caret of `width` before `index`, or `composingOffset` characters into the
    /// unfinished text when there is one.
    void drawCaret(QPainter &painter, QPointF origin, qsizetype index, qsizetype composingOffset,
                   int width) const;

private:
    int position(qsizetype index) const;
    qsizetype indexOf(int position) const;

    qsizetype m_start;
    qsizetype m_end;
    qsizetype m_caret;
    qsizetype m_composingLength;
    QTextLayout m_layout;
};

} // namespace velmo
