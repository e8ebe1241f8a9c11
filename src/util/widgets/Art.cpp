/*
 * Paints the program's code-drawn pictures: bevelled plates, button faces, the flask emblem and
 * the program icon built on it. paintButtonFace combines paintPlate, fittedFont and
 * drawEmbossedText inside a saved painter state, so the caller's pen, brush and font come back
 * unchanged. programIcon and programIconImage both run paintIcon, the flask on a gradient square,
 * into a transparent pixel buffer.
 */
#include "Art.h"

#include "util/Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>

namespace widgets {

using util::kPMincho;
using util::uiFont;

QFont fittedFont(const QString& family, qreal pointSize, bool bold, const QString& text,
                 const QSizeF& box) {
    QFont font = uiFont(family, pointSize, bold);
    // Steps down by half a point from pointSize and keeps the first size whose advance and height
    // fit the box; at 12 it tries 12, 11.5, 11 and so on. When nothing fits, the font ends at 6.5,
    // the last size tried. A pointSize of 6 or less never enters the loop and keeps the size
    // uiFont gave.
    for (qreal size = pointSize; size > 6; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetricsF fm(font);
        if (fm.horizontalAdvance(text) <= box.width() && fm.height() <= box.height())
            break;
    }
    return font;
}

void drawEmbossedText(QPainter& p, const QRectF& r, int flags, const QString& text,
                      const QColor& color) {
    // The translucent black copy one pixel lower is drawn first, so the coloured text lies over
    // it.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(r.translated(0, 1), flags, text);
    p.setPen(color);
    p.drawText(r, flags, text);
}

namespace {
// A rounded plate in the given colour: lighter at the top, darker at the
// bottom, with a glossy upper half and a thin bevel.
void paintPlate(QPainter& p, const QRectF& r, const QColor& base, qreal radius, bool pressed) {
    // Inset by half a pixel so the one-pixel antialiased outline falls on pixel centres inside r.
    const QRectF outer = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient body(outer.topLeft(), outer.bottomLeft());
    // A pressed plate gets a flatter gradient (lighter 105 and darker 120 instead of 130 and 150),
    // which makes it look pushed in.
    body.setColorAt(0, base.lighter(pressed ? 105 : 130));
    body.setColorAt(0.5, base);
    body.setColorAt(1, base.darker(pressed ? 120 : 150));
    p.setPen(QPen(base.darker(220), 1));
    p.setBrush(body);
    p.drawRoundedRect(outer, radius, radius);

    // The gloss covers the upper 45 % of the plate and is left off when pressed.
    if (!pressed) {
        const QRectF gloss(outer.left() + 2, outer.top() + 1.5, outer.width() - 4,
                           outer.height() * 0.45);
        QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
        shine.setColorAt(0, QColor(255, 255, 255, 90));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawRoundedRect(gloss, radius - 1, radius - 1);
    }
    // An inner bevel line one pixel inside the outline, fainter when pressed.
    p.setPen(QPen(QColor(255, 255, 255, pressed ? 30 : 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
}

} // namespace

void paintFlask(QPainter& p, const QPointF& at, qreal s) {
    p.save();
    p.translate(at);
    QPainterPath bulb;
    // Bulb and neck are fractions of s, united into one outline so the stroke has no seam where
    // they join.
    bulb.addEllipse(QRectF(s * 0.16, s * 0.34, s * 0.68, s * 0.62));
    QPainterPath neck;
    neck.addRoundedRect(QRectF(s * 0.39, s * 0.06, s * 0.22, s * 0.38), s * 0.03, s * 0.03);
    const QPainterPath flask = bulb.united(neck);

    QLinearGradient glass(0, 0, s, 0);
    glass.setColorAt(0, QColor(210, 230, 255));
    glass.setColorAt(1, QColor(150, 180, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPath(flask);

    QPainterPath level;
    level.addRect(QRectF(0, s * 0.58, s, s));
    // The liquid is the flask cut by a rectangle from 0.58 s downward, filling the bulb from just
    // above its middle.
    QLinearGradient liquid(0, s * 0.58, 0, s);
    liquid.setColorAt(0, QColor(255, 230, 60));
    liquid.setColorAt(1, QColor(240, 150, 0));
    p.setBrush(liquid);
    p.drawPath(flask.intersected(level));

    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(s * 0.42, s * 0.74), s * 0.045, s * 0.045);
    p.drawEllipse(QPointF(s * 0.57, s * 0.82), s * 0.03, s * 0.03);
    p.drawEllipse(QPointF(s * 0.50, s * 0.66), s * 0.025, s * 0.025);

    // The outline width scales with s but never drops below one pixel. The 16-pixel icon draws the
    // flask at 13.44, giving 0.47, so it uses 1.
    p.setPen(QPen(QColor(20, 40, 90), std::max<qreal>(1, s * 0.035)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
    // A bar across the top of the neck as the rim.
    p.drawLine(QPointF(s * 0.34, s * 0.06), QPointF(s * 0.66, s * 0.06));
    p.restore();
}

void paintButtonFace(QPainter& p, const QRectF& r, const QString& label, const FaceColors& colors,
                     qreal pointSize, bool pressed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Rounding is at most 8 and smaller on short plates: a 30-pixel-high face gets 5.
    const qreal radius = std::min<qreal>(8, r.height() / 6);
    paintPlate(p, r, colors.background, radius, pressed);
    // The font is fitted to r less 6 pixels at each side and 2 at top and bottom, but the text is
    // centred in all of r. A pressed face moves it one pixel down and right.
    const QRectF textBox = r.adjusted(6, 2, -6, -2);
    p.setFont(fittedFont(kPMincho, pointSize, true, label, textBox.size()));
    drawEmbossedText(p, pressed ? r.translated(1, 1) : r, Qt::AlignCenter, label, colors.text);
    p.restore();
}

namespace {
// The program icon: the flask on a dark blue rounded square.
void paintIcon(QPainter& p, qreal s) {
    p.setRenderHint(QPainter::Antialiasing);
    // The light centre sits toward the upper left, and the colour darkens to the far corner.
    QRadialGradient g(QPointF(s * 0.35, s * 0.25), s);
    g.setColorAt(0, QColor(40, 90, 190));
    g.setColorAt(1, QColor(0, 20, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    // The flask takes a 0.84 s square set 0.08 s in from the left and 0.06 s down from the top.
    paintFlask(p, QPointF(s * 0.08, s * 0.06), s * 0.84);
}
} // namespace

QIcon programIcon() {
    QIcon icon;
    // Each listed size is painted afresh rather than scaled from another, so small icons stay
    // sharp.
    for (int size : programIconSizes) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paintIcon(p, size);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QImage programIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Cleared to transparent, so the corners outside the rounded square stay clear.
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIcon(p, size);
    p.end();
    return image;
}

} // namespace widgets
