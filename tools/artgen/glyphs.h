// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Symbols drawn as vector shapes where a font character would look too small or too thin
// at key size. Each glyph is centred in the rectangle it is given.
namespace artgen {

/// x with a raised y: raising to a power.
void paintPowerGlyph(QPainter &painter, const QRectF &rect, const QColor &colour);
/// A radical sign over x: the square root.
void paintRootGlyph(QPainter &painter, const QRectF &rect, const QColor &colour);
/// A key cap with a cross, pointing left: delete the last character.
void paintBackspaceGlyph(QPainter &painter, const QRectF &rect, const QColor &colour);
/// A decimal point, big enough to find at a glance.
void paintPointGlyph(QPainter &painter, const QRectF &rect, const QColor &colour);
/// A bar at the bottom: minimize.
void paintMinimizeGlyph(QPainter &painter, const QRectF &rect, const QColor &colour);
/// A diagonal cross: close.
void paintCloseGlyph(QPainter &painter, const QRectF &rect, const QColor &colour);
/// A push pin, leaning and loose (pinned = false) or upright and pressed in (pinned = true).
void paintPinGlyph(QPainter &painter, const QRectF &rect, const QColor &colour, bool pinned);
/// A V-shaped arrow pointing down: opens a list.
void paintDownArrowGlyph(QPainter &painter, const QRectF &rect, const QColor &colour);
/// Two chevrons pointing right (>>): convert.
void paintDoubleArrowGlyph(QPainter &painter, const QRectF &rect, const QColor &colour);

} // namespace artgen
