/*
 * Lays out and paints a chemical equation picture. layoutEquation walks the terms from left to
 * right. For each term it places a gap holding a coefficient box and then the formula, measured
 * glyph by glyph with digits in a smaller font. A plus goes between terms and an arrow between the
 * two sides, and everything is recorded in an EquationLayout. paintEquation replays those pieces
 * with the same fonts, so the drawn text fills exactly the widths the layout measured. When one
 * line would be too wide, the arrow and the right-hand side move to a second line.
 */
#include "EquationArt.h"

#include "CoefficientGeometry.h"
#include "util/Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace coefficient {

using geometry::maxEquationWidth;
using util::chemicalFont;

namespace {

constexpr int boxWidth = geometry::boxSize.width();
constexpr int boxHeight = geometry::boxSize.height();
constexpr int margin = 6;
constexpr int lineHeight = 48;
constexpr int boxTop = 5;    // within its line
constexpr int baseline = 33; // of the formula text within its line
constexpr int subscriptDrop = 7;
constexpr int boxAir = 5; // free space either side of a box
// Each box sits in a gap with 5 pixels of space on either side, drawn at x + boxAir.
constexpr int gapWidth = boxAir + boxWidth + boxAir;
constexpr int plusWidth = 36;
constexpr int arrowWidth = 56;
constexpr int secondLineIndent = 40;

// setPixelSize replaces the point size, so the measured widths come out in pixels.
QFont mainFont() {
    QFont f = chemicalFont(12);
    f.setPixelSize(26);
    return f;
}
QFont subscriptFont() {
    QFont f = chemicalFont(12);
    f.setPixelSize(17);
    return f;
}

// A formula's characters: letters and parentheses full size, digits small and low.
struct Glyph {
    QString text;
    bool subscript;
};
// Every digit becomes a subscript: in "Ca(OH)2" only the 2 is small and set low.
std::vector<Glyph> glyphsOf(const QString& formula) {
    std::vector<Glyph> glyphs;
    for (QChar c : formula)
        glyphs.push_back({QString(c), c.isDigit()});
    return glyphs;
}

// This must add advances exactly as paintFormula does, or the drawn text would overrun the space
// that layoutSide gave it.
int formulaWidth(const QString& formula) {
    const QFontMetrics main(mainFont());
    const QFontMetrics sub(subscriptFont());
    int width = 0;
    for (const Glyph& g : glyphsOf(formula))
        width += g.subscript ? sub.horizontalAdvance(g.text) : main.horizontalAdvance(g.text);
    return width;
}

// Appends one side's terms to a line from x, returning the x after them.
int layoutSide(EquationLayout& layout, const QStringList& formulas, int x, int lineTop) {
    // Each term after the first is preceded by a plus; then come the box gap and the formula. For
    // two terms starting at x = 6, the first box is at 11 and the first formula at 6 + gapWidth.
    for (qsizetype i = 0; i < formulas.size(); ++i) {
        if (i > 0) {
            layout.pieces.push_back(
                {EquationLayout::Piece::Plus, {}, {x, lineTop, plusWidth, lineHeight}});
            x += plusWidth;
        }
        layout.boxes.emplace_back(x + boxAir, lineTop + boxTop, boxWidth, boxHeight);
        x += gapWidth;
        const int w = formulaWidth(formulas[i]);
        layout.pieces.push_back(
            {EquationLayout::Piece::Formula, formulas[i], {x, lineTop, w, lineHeight}});
        x += w;
    }
    return x;
}

void paintFormula(QPainter& p, const QString& formula, const QRect& rect) {
    const QFont main = mainFont();
    const QFont sub = subscriptFont();
    int x = rect.left();
    for (const Glyph& g : glyphsOf(formula)) {
        const QFont& font = g.subscript ? sub : main;
        p.setFont(font);
        // Subscripts sit on a baseline 7 pixels lower, at 40 instead of 33 within the line.
        p.drawText(QPoint(x, rect.top() + baseline + (g.subscript ? subscriptDrop : 0)), g.text);
        x += QFontMetrics(font).horizontalAdvance(g.text);
    }
}

void paintPlus(QPainter& p, const QRect& rect) {
    // The plus is a 16-pixel cross of 2.4-pixel strokes, centred 9 pixels above the formula
    // baseline.
    const QPointF c(rect.center().x() + 0.5, rect.top() + baseline - 9);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - 8, c.y()), QPointF(c.x() + 8, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 8), QPointF(c.x(), c.y() + 8));
}

// The shaft stops 6 pixels short of the tip, and the filled head, 11 long and 12 high, covers the
// rest.
void paintArrow(QPainter& p, const QRect& rect) {
    const qreal y = rect.top() + baseline - 9;
    const qreal from = rect.left() + 8;
    const qreal to = rect.right() - 8;
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(from, y), QPointF(to - 6, y));
    QPainterPath head;
    head.moveTo(to, y);
    head.lineTo(to - 11, y - 6);
    head.lineTo(to - 11, y + 6);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(head);
}

} // namespace

EquationLayout layoutEquation(const QStringList& left, const QStringList& right) {
    EquationLayout layout;
    int x = layoutSide(layout, left, margin, 0);
    // Laying out the right-hand side into a throwaway layout from x = 0 measures its width without
    // touching the real layout. If the left side ends at 400 and the right side is 300 wide,
    // oneLineRight is 756.
    const int oneLineRight = x + arrowWidth + [&] {
        EquationLayout probe;
        return layoutSide(probe, right, 0, 0);
    }();
    int lineTop = 0;
    if (oneLineRight + margin > maxEquationWidth) {
        // The right-hand side goes on a second line, led by the arrow.
        layout.size.setWidth(x + margin);
        lineTop = lineHeight;
        // The second line starts at 6 + 40 = 46.
        x = margin + secondLineIndent;
    }
    layout.pieces.push_back(
        {EquationLayout::Piece::Arrow, {}, {x, lineTop, arrowWidth, lineHeight}});
    x = layoutSide(layout, right, x + arrowWidth, lineTop);
    // The height is one line, or two when the right-hand side moved down.
    layout.size = QSize(std::max(layout.size.width(), x + margin), lineTop + lineHeight);
    return layout;
}

void paintEquation(QPainter& p, const EquationLayout& layout) {
    // save and restore keep the render hints and pens from leaking to the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const EquationLayout::Piece& piece : layout.pieces) {
        // The pen is reset before each piece because paintArrow leaves it at NoPen, which would
        // make the next formula invisible.
        p.setPen(Qt::white);
        switch (piece.kind) {
        case EquationLayout::Piece::Formula:
            paintFormula(p, piece.text, piece.rect);
            break;
        case EquationLayout::Piece::Plus:
            paintPlus(p, piece.rect);
            break;
        case EquationLayout::Piece::Arrow:
            paintArrow(p, piece.rect);
            break;
        }
    }
    p.restore();
}

} // namespace coefficient
