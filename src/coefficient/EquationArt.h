#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace coefficient {

// An equation picture of the coefficient screen: the formulas on a dark
// ground, a gap before each one for its coefficient box, "+" between the
// terms and an arrow between the sides. An equation too wide for one line
// continues on a second line from the arrow. The same layout gives the
// picture and the box positions of 座標.dat, so a box always covers its gap.
struct EquationLayout {
    struct Piece {
        enum Kind { Formula, Plus, Arrow } kind;
        QString text; // a formula as written: "Ca(OH)2"
        QRect rect;   // where it is drawn
    };

    QSize size;
    std::vector<Piece> pieces;
    std::vector<QRect> boxes; // box j's rectangle, a box's size, in box order
};

// Lays out left → right, on a second line when one line would be wider than
// geometry::maxEquationWidth; even then the picture may be wider, which the
// generator refuses.
EquationLayout layoutEquation(const QStringList& left, const QStringList& right);
void paintEquation(QPainter& p, const EquationLayout& layout);

} // namespace coefficient
