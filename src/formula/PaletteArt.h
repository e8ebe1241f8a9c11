#pragma once

#include <QRectF>

class QPainter;

namespace formula {

// The glyph palette of the formula screen, entry by entry as the screen's
// geometry places them. The screen draws the whole background with it and
// the material generator draws each entry's highlight picture with the same
// code, so the two always line up.

// One entry's face: yellow on black, or black on yellow when highlighted.
void paintPaletteEntry(QPainter& p, const QRectF& r, int n, bool highlighted);
// The whole palette background, 586 × 81.
void paintPalette(QPainter& p, const QRectF& r);

} // namespace formula
