#pragma once

#include "elements/widgets/lazypicture.h"

#include <QWidget>

namespace velmo {

/// Picture element: draws its picture scaled to its own size with the proportions kept and
/// centred, the margins filled with its colour (the system button-face colour unless set).
class THIImage : public QWidget
{
    Q_OBJECT

public:
    /// A picture on `parent` at `geometry`.
    THIImage(QWidget *parent, const QRect &geometry, const QPixmap &picture);
    /// A picture on `parent` at `geometry`, read from `picturePath` when first painted.
    THIImage(QWidget *parent, const QRect &geometry, const QString &picturePath);

    /// True once the picture has been decoded.
    bool pictureDecoded() const { return m_picture.isDecoded(); }

    /// The colour of the margins.
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LazyPicture m_picture;
    QColor m_colour;
};

} // namespace velmo
