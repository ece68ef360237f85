// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/widgets/lazypixmap.h"

#include <QWidget>

namespace velmo {

/// Picture element: draws its picture scaled to its own size with the proportions kept and
/// centred, the margins filled with its colour (the system button-face colour unless set).
class THIImage : public QWidget
{
    Q_OBJECT

public:
    /// A picture on `parent` at `geometry`; a lazy one is decoded when first painted.
    THIImage(QWidget *parent, const QRect &geometry, const LazyPixmap &picture);

    /// True once the picture has been decoded.
    bool pictureDecoded() const { return m_picture.isLoaded(); }

    /// The colour of the margins.
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LazyPixmap m_picture;
    QColor m_colour;
};

} // namespace velmo
