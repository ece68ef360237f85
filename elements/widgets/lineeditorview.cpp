// SPDX-License-Identifier: GPL-3.0-or-later
// Where the editor's text sits and which stretch of it is in view: the frame, the margins and the
// scrolling of the standard line edit, worked out on a slice of the text around the view.
#include "elements/widgets/lineeditor.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCharFormat>

#include <algorithm>
#include <limits>

namespace velmo {

namespace {

// The standard line edit's room between the frame's inside and the text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// Characters laid out on each side of the caret to place the view; far more than the widest
// field shows, so the view is found exactly however narrow the characters are.
constexpr qsizetype kReach = 512;
// Characters laid out before the view's first one, so that it is shaped as in the whole text.
constexpr qsizetype kShapingContext = 32;

} // namespace

void LineEditor::initStyleOption(QStyleOptionFrame *option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (m_readOnly)
        option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

// Where the text line sits: inside the frame, with the standard margins, centred vertically.
QRect LineEditor::lineRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin,
            height};
}

LineSlice LineEditor::sliceAround(qsizetype index, qsizetype before, qsizetype after) const
{
    LineSlice::Composing composing = m_composing;
    composing.caret = m_cursor;
    return LineSlice(m_text, index - before, index + after, font(), composing);
}

LineSlice LineEditor::visibleSlice() const
{
    return sliceAround(m_viewStart, kShapingContext, 2 * kReach);
}

qreal LineEditor::visibleOrigin(const LineSlice &slice) const
{
    return slice.x(m_viewStart) + m_viewShift;
}

// Scrolls as the standard line edit does: the whole text from the left when it fits, else just
// far enough to show the caret, with no room left after the end of the text.
void LineEditor::updateView()
{
    const int width = lineRect().width();
    const LineSlice slice = sliceAround(m_cursor, kReach, kReach);
    const qreal caretX =
        qRound(m_composing.text.isEmpty() ? slice.x(m_cursor) : slice.composingX(m_composingCaret));
    const bool fromStart = slice.start() == 0;
    const qreal used = slice.end() == m_text.size() ? qRound(slice.x(m_text.size())) + 1
                                                    : std::numeric_limits<qreal>::max();
    qreal left = 0;
    if (fromStart && used <= width) {
        left = 0;
    } else if (!slice.contains(m_viewStart)) {
        left = m_cursor <= m_viewStart ? caretX : caretX - width + 1;
    } else {
        const qreal scroll = slice.x(m_viewStart) + m_viewShift;
        if (caretX - scroll >= width)
            left = caretX - width + 1;
        else if (caretX < scroll)
            left = caretX;
        else if (used - scroll < width)
            left = used - width + 1;
        else
            left = scroll;
    }
    left = std::max<qreal>(left, 0);
    m_viewStart = slice.atOrBefore(left);
    m_viewShift = std::max<qreal>(0, left - slice.x(m_viewStart));
}

void LineEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));

    updateView();
    const LineSlice slice = visibleSlice();
    const QRect line = lineRect();
    const QPointF origin(line.left() - visibleOrigin(slice),
                         line.top() - (qRound(slice.ascent()) - fontMetrics().ascent()));
    painter.setPen(palette().text().color());
    QTextCharFormat highlight;
    highlight.setBackground(palette().highlight());
    highlight.setForeground(palette().highlightedText());
    const bool selecting = hasSelectedText() && m_composing.text.isEmpty();
    slice.draw(painter, origin, selecting ? std::min(m_cursor, m_anchor) : 0,
               selecting ? std::max(m_cursor, m_anchor) : 0, highlight);
    if (hasFocus() && m_caretShown && !m_readOnly && m_composingCaretShown) {
        const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
        slice.drawCaret(painter, origin, m_cursor,
                        m_composing.text.isEmpty() ? 0 : m_composingCaret, width);
    }
}

int LineEditor::indexAt(QPoint point) const
{
    const LineSlice slice = visibleSlice();
    return static_cast<int>(slice.nearest(point.x() - lineRect().left() + visibleOrigin(slice)));
}

QRect LineEditor::characterRect(int index) const
{
    const LineSlice slice = visibleSlice();
    if (index < 0 || index >= m_text.size() || !slice.contains(index + 1))
        return {};
    const QRect line = lineRect();
    const qreal shift = line.left() - visibleOrigin(slice);
    const qreal left = shift + slice.x(index);
    const qreal right = shift + slice.x(index + 1);
    return QRectF(std::min(left, right), line.top(), std::abs(right - left), line.height())
        .toAlignedRect();
}

QRect LineEditor::caretRect() const
{
    const LineSlice slice = visibleSlice();
    const QRect line = lineRect();
    const qreal x =
        m_composing.text.isEmpty() ? slice.x(m_cursor) : slice.composingX(m_composingCaret);
    const int left = qRound(line.left() - visibleOrigin(slice) + x);
    return {left - 5, line.top(), 10, line.height() + 1};
}

QSize LineEditor::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize LineEditor::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

} // namespace velmo
