/*
 * Paints two shared practice pictures with QPainter: the score panel, with a red 得点 header, and
 * the 正/誤 legend, with green and red halves. Both build one rounded path and fill its parts by
 * intersecting it with rectangles. This keeps the gradients inside the rounded corners. Each
 * save() is matched by a restore(), so the caller's painter state is returned unchanged.
 */
#include "PracticeArt.h"

#include "util/Fonts.h"
#include "util/widgets/Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace practice {

using util::kPMincho;
using widgets::drawEmbossedText;
using widgets::fittedFont;
using widgets::plateGreen;
using widgets::plateRed;

void paintScorePanel(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Qt::black);
    // Header height is 40% of the panel, rounded to whole pixels: a 45-pixel panel gets 18.
    const qreal headerHeight = std::round(r.height() * 0.40);
    // The half-pixel inset puts 1-pixel outlines on pixel centres, so antialiasing keeps them
    // sharp.
    const QRectF frame = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath panel;
    panel.addRoundedRect(frame, 4, 4);

    // The header is the top of the rounded panel, cut straight at its foot.
    QPainterPath band;
    band.addRect(QRectF(r.left(), r.top(), r.width(), headerHeight));
    QLinearGradient red(r.topLeft(), QPointF(r.left(), r.top() + headerHeight));
    red.setColorAt(0, plateRed.lighter(135));
    red.setColorAt(1, plateRed.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    // Intersecting with the band keeps the panel's rounded top corners while the foot of the
    // header stays straight.
    p.drawPath(panel.intersected(band));

    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panel);
    p.drawLine(QPointF(frame.left(), r.top() + headerHeight),
               QPointF(frame.right(), r.top() + headerHeight));

    const QRectF header(r.left(), r.top(), r.width(), headerHeight);
    p.setFont(fittedFont(kPMincho, 12, true, QStringLiteral("得　点"), header.size()));
    drawEmbossedText(p, header, Qt::AlignCenter, QStringLiteral("得　点"), Qt::white);
    p.restore();
}

void paintJudgementLegend(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Corners are at most 6 pixels and shrink on short plates: a 24-pixel legend gets 4.
    const qreal radius = std::min<qreal>(6, r.height() / 6);
    const QRectF outer = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath plate;
    plate.addRoundedRect(outer, radius, radius);
    const QRectF left(r.left(), r.top(), r.width() / 2, r.height());
    const QRectF right(r.center().x(), r.top(), r.width() / 2, r.height());
    for (const auto& [half, color] : {std::pair{left, plateGreen}, std::pair{right, plateRed}}) {
        QPainterPath clip;
        clip.addRect(half);
        QLinearGradient g(half.topLeft(), half.bottomLeft());
        g.setColorAt(0, color.lighter(135));
        g.setColorAt(0.5, color);
        g.setColorAt(1, color.darker(145));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(plate.intersected(clip));
    }
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(r.center().x(), outer.top() + 3),
               QPointF(r.center().x(), outer.bottom() - 3));

    // The font is fitted to 誤 with a 2-pixel margin and used for both characters, so 正 and 誤 come
    // out the same size.
    p.setFont(
        fittedFont(kPMincho, 16, true, QStringLiteral("誤"), left.adjusted(2, 2, -2, -2).size()));
    drawEmbossedText(p, left, Qt::AlignCenter, QStringLiteral("正"), Qt::white);
    drawEmbossedText(p, right, Qt::AlignCenter, QStringLiteral("誤"), Qt::white);
    p.restore();
}
} // namespace practice
