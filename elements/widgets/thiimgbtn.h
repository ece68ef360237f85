#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

#include "elements/widgets/lazypicture.h"

#include <QAbstractButton>

namespace velmo {

/// Picture button: a focusable push button that shows its normal picture, or its hover picture
/// while the pointer is over it and it is not pressed, at its top-left corner without scaling.
class THIImgBtn : public QAbstractButton
{
    Q_OBJECT

public:
    /// A button on `parent` at `geometry` with its two pictures and an optional hint (tooltip).
    THIImgBtn(QWidget *parent, const QRect &geometry, const QPixmap &normal, const QPixmap &hover,
              const QString &hint = QString());
    /// The same with the pictures read from their resource paths when first shown.
    THIImgBtn(QWidget *parent, const QRect &geometry, const QString &normalPath,
              const QString &hoverPath, const QString &hint = QString());

    /// True while the hover picture is the one shown.
    bool showsHoverPicture() const { return m_pointerOver && !isDown(); }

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
    void setUp(const QRect &geometry, const QString &hint);

    LazyPicture m_normal;
    LazyPicture m_hover;
    bool m_pointerOver = false;
};

} // namespace velmo
