/*
 * Paints the glyph palette. paintPalette fills black and draws every entry from 1 to glyphCount
 * unhighlighted at its geometry rectangle, shifted to r's corner, through the same
 * paintPaletteEntry that draws one entry's face.
 */
#include "PaletteArt.h"

#include "FormulaGeometry.h"
#include "Glyphs.h"
#include "util/Fonts.h"

#include <QPainter>

namespace formula {

using util::chemicalFont;

void paintPaletteEntry(QPainter& p, const QRectF& r, int n, bool highlighted) {
    const QColor yellow(255, 255, 0);
    const QColor ink = highlighted ? Qt::black : yellow;
    p.save();
    p.fillRect(r, highlighted ? yellow : Qt::black);
    p.setPen(QPen(highlighted ? Qt::white : QColor(110, 110, 110), 1));
    // Inset by half a pixel so the one-pixel pen lands on whole pixels inside r.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const Glyph& g = glyph(n);
    p.setPen(ink);
    if (g.kind == GlyphKind::Subscript) {
        // A subscript sits small and low, as it stands in a formula.
        p.setFont(chemicalFont(12, true));
        p.drawText(r.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom, g.symbol);
    } else {
        p.setFont(chemicalFont(17, true));
        p.drawText(r, Qt::AlignCenter, g.symbol);
    }
    p.restore();
}

void paintPalette(QPainter& p, const QRectF& r) {
    p.fillRect(r, Qt::black);
    for (int n = 1; n <= glyphCount; ++n)
        paintPaletteEntry(p, QRectF(geometry::paletteEntryRect(n)).translated(r.topLeft()), n,
                          false);
}

} // namespace formula
