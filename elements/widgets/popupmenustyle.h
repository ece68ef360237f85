// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QMenu;

namespace velmo {

/// The calculator's one popup-menu look, shared by the main menu, the archive's popup and the
/// base conversion dialog's menus. Each item has a narrow strip at its left, shaded from pale to
/// mid blue, and black "MS Sans Serif" 8 pt text on white beside it; the highlighted item is a
/// framed vertical gradient from light blue to the system's button-highlight colour. There are
/// no icons, check marks, separators or side picture; a submenu item shows an arrow.
class PopupMenuStyle : public QProxyStyle
{
public:
    /// The look on top of the application's style.
    PopupMenuStyle();

    /// Gives `menu` and every submenu under it this look: the style, the font and the colours.
    /// The style must outlive the menus; a submenu added later needs another call.
    void applyTo(QMenu *menu);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

} // namespace velmo
