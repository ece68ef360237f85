// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixel checks for the owner-drawn list and menu: gradients are interpolated per pixel row, so
// colours inside them are compared with a margin, and the system colours they start from are
// replaced for the length of a test.

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmo {

/// Whether every channel of `actual` lies within `tolerance` of `expected`.
inline ::testing::AssertionResult near(QRgb actual, QColor expected, int tolerance = 10)
{
    const bool close = std::abs(qRed(actual) - expected.red()) <= tolerance
        && std::abs(qGreen(actual) - expected.green()) <= tolerance
        && std::abs(qBlue(actual) - expected.blue()) <= tolerance;
    if (close)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << QColor(actual).name().toStdString() << " is not near " << expected.name().toStdString();
}

/// The application palette with another colour for one role, for the life of the object.
class PaletteColour
{
public:
    PaletteColour(QPalette::ColorRole role, const QColor &colour)
        : m_saved(QApplication::palette())
    {
        QPalette palette = m_saved;
        palette.setColor(role, colour);
        QApplication::setPalette(palette);
    }
    ~PaletteColour() { QApplication::setPalette(m_saved); }
    PaletteColour(const PaletteColour &) = delete;
    PaletteColour &operator=(const PaletteColour &) = delete;

private:
    QPalette m_saved;
};

} // namespace velmo
