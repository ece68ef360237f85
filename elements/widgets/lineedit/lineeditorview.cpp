// SPDX-License-Identifier: GPL-3.0-or-later
// Where the editor's text sits and which stretch of it is in view: the frame, the margins and the
// scrolling of the standard line edit, worked out on a slice of the text around the view.
#include "elements/widgets/lineedit/lineeditor.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCharFormat>

#include <algorithm>
#include <limits>

namespace velmo {

namespace {

// Metrics of the standard line edit, copied so that the editor sits and measures as it does:
// the room between the frame's inside and the text (QLineEditPrivate::horizontalMargin and
// verticalMargin), the width of its size hint in 'x' characters and its least text height
// (QLineEdit::sizeHint), and the caret's rectangle around the caret's x
// (QWidgetLineControl::rectForPos: 5 pixels to its left, the caret width plus 9 wide).
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
constexpr int kHintCharacters = 17;
constexpr int kLeastTextHeight = 14;
constexpr int kCaretRectLeft = 5;
constexpr int kCaretRectWidth = 1 + 9;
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
    if (isReadOnly())
        option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

// Where the text line sits: inside the frame, with the standard margins, centred vertically.
QRect LineEditor::lineRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    prepareFont();
    const int height = fontMetrics().height();
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin,
            height};
}

// An empty line with its view at the start shows nothing but its frame: working out the view would
// leave it where it is, so drawing it needs no text laid out and no font loaded.
bool LineEditor::showsFrameOnly(const QRect &contents) const
{
    return m_model.text().isEmpty() && !m_model.isComposing() && !caretDrawn()
        && !m_model.isRightToLeft() && m_viewStart == 0 && m_viewShift == 0
        && contents.width() - 2 * kHorizontalMargin >= 1;
}

bool LineEditor::caretDrawn() const
{
    return ((hasFocus() && m_caretShown) || m_dropCaret) && !isReadOnly()
        && m_model.preedit().caretShown;
}

LineSlice LineEditor::sliceAround(qsizetype index, qsizetype before, qsizetype after) const
{
    prepareFont();
    const LineModel::Preedit &preedit = m_model.preedit();
    const LineSlice::Composing composing {m_model.caret(), preedit.text, preedit.formats};
    return LineSlice(m_model.text(), index - before, index + after, font(), composing,
                     m_model.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

// The view runs right of its anchor: to later characters in a left-to-right text, to earlier
// ones in a right-to-left text.
LineSlice LineEditor::visibleSlice() const
{
    return m_model.isRightToLeft() ? sliceAround(m_viewStart, 2 * kReach, kShapingContext)
                                   : sliceAround(m_viewStart, kShapingContext, 2 * kReach);
}

qreal LineEditor::visibleOrigin(const LineSlice &slice) const
{
    return slice.x(m_viewStart) + m_viewShift;
}

// Scrolls as the standard line edit does, by the caret's x (which runs leftwards in a
// right-to-left text): a text that fits sits at the side it starts from, a longer one scrolls
// just far enough to show the caret, with no room left past its far end.
void LineEditor::updateView()
{
    const int width = lineRect().width();
    const bool rightToLeft = m_model.isRightToLeft();
    const qsizetype caret = m_model.caret();
    const qsizetype length = m_model.text().size();
    const LineSlice slice = sliceAround(caret, kReach, kReach);
    const qreal caretX =
        qRound(m_model.isComposing() ? slice.composingX(m_model.preedit().caret) : slice.x(caret));
    // The text's far end is in the slice when the slice reaches the text's last character (or,
    // right to left, its first); the standard line edit's "width used" is measured to there.
    const bool whole = slice.start() == 0 && slice.end() == length;
    const bool farEndIn = rightToLeft ? slice.start() == 0 : slice.end() == length;
    const qreal used = farEndIn ? qRound(slice.width()) + 1 : std::numeric_limits<qreal>::max();
    qreal left = 0;
    if (whole && used <= width) {
        left = rightToLeft ? used - width + 1 : 0;
    } else {
        if (!slice.contains(m_viewStart)) {
            left = (caret <= m_viewStart) != rightToLeft ? caretX : caretX - width + 1;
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
    }
    m_viewStart = slice.nearest(left);
    m_viewShift = left - slice.x(m_viewStart);
}

void LineEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    if (showsFrameOnly(contents))
        return;

    updateView();
    const LineSlice slice = visibleSlice();
    const QRect line = lineRect();
    const QPointF origin(line.left() - visibleOrigin(slice),
                         line.top() - (qRound(slice.ascent()) - fontMetrics().ascent()));
    painter.setPen(palette().text().color());
    QTextCharFormat highlight;
    highlight.setBackground(palette().highlight());
    highlight.setForeground(palette().highlightedText());
    const bool selecting = hasSelectedText() && !m_model.isComposing();
    slice.draw(painter, origin, selecting ? m_model.selectionStart() : 0,
               selecting ? m_model.selectionEnd() : 0, highlight);
    const LineModel::Preedit &preedit = m_model.preedit();
    if (caretDrawn()) {
        const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
        slice.drawCaret(painter, origin, m_model.caret(), m_model.isComposing() ? preedit.caret : 0,
                        width);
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
    if (index < 0 || index >= m_model.text().size() || !slice.contains(index + 1))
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
    const qreal x = m_model.isComposing() ? slice.composingX(m_model.preedit().caret)
                                          : slice.x(m_model.caret());
    const int left = qRound(line.left() - visibleOrigin(slice) + x);
    return {left - kCaretRectLeft, line.top(), kCaretRectWidth, line.height() + 1};
}

QSize LineEditor::sizeHint() const
{
    ensurePolished();
    prepareFont();
    const QFontMetrics metrics(font());
    const int height = std::max(metrics.height(), kLeastTextHeight) + 2 * kVerticalMargin;
    const int width =
        metrics.horizontalAdvance(QLatin1Char('x')) * kHintCharacters + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize LineEditor::minimumSizeHint() const
{
    ensurePolished();
    prepareFont();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

} // namespace velmo
