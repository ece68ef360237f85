// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/widgets/lazypixmap.h"

#include <QAbstractButton>
#include <QPixmap>

namespace velmo {

/// Picture button: a focusable push button that shows its normal picture, or its hover picture
/// while the pointer is over it and it is not pressed, at its top-left corner without scaling
/// (in logical pixels: a picture with a device pixel ratio of 2 fills the same place).
class THIImgBtn : public QAbstractButton
{
    Q_OBJECT

public:
    /// A button on `parent` at `geometry` with its two pictures and an optional hint (tooltip).
    /// Either picture may be left to decode when it is first shown: the normal one at the first
    /// paint, the hover one when the pointer first comes over the button.
    THIImgBtn(QWidget *parent, const QRect &geometry, const LazyPixmap &normal,
              const LazyPixmap &hover, const QString &hint = QString());

    /// True while the hover picture is the one shown.
    bool showsHoverPicture() const { return m_pointerOver && !isDown(); }
    /// The picture shown now.
    const QPixmap &shownPicture() const;
    /// True once the hover picture is decoded.
    bool hoverPictureLoaded() const { return m_hover.isLoaded(); }

    /// Raised on a click, with no value.
    OutputPoint clicked;
    /// Brings the button in front of its siblings (of two buttons on one place, the front one is
    /// seen and clicked).
    InputPoint bringToFront {[this](const TData &) {
        raise();
    }};

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    LazyPixmap m_normal;
    LazyPixmap m_hover;
    bool m_pointerOver = false;
};

} // namespace velmo
