/*
 * Paints the pictures of the reaction screen: the question heading, the equation with any
 * condition set over its arrow, the table's rules and row heads, a substance cell and an answer
 * frame. Sizes come from geometry, and text that may not fit is shrunk by fitted(). drawnOnce
 * wraps an art function in a shared cache of pixmaps keyed by name and pixel size. A repeated
 * paint at the same size then copies the stored pixmap instead of drawing again.
 */
#include "ReactionArt.h"

#include "ChemicalText.h"
#include "ReactionGeometry.h"
#include "calculator/AnswerFrameArt.h"
#include "chemistry/Equation.h"
#include "util/Fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

namespace reaction {

using util::kGothic;
using util::kMincho;
using util::uiFont;

namespace {
const QColor rule(255, 255, 255);
const QColor headInk(255, 255, 160);

// The size is set in pixels, so text matches the pixel rectangles of geometry.
QFont pixelFont(const QString& family, int pixels, bool bold = true) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The largest pixel size up to `pixels` at which the text fits `width`;
// chemical text is set in the chemical face.
QFont fitted(const QString& family, int pixels, const QString& text, qreal width, bool chemical) {
    // The font shrinks one pixel at a time and never goes below 9 px; a text still too wide at 9
    // px is returned at 9 px. The family is not used for chemical text. If pixels starts at 8 or
    // less, the loop does not run and the chemical font keeps its size of 12.
    QFont f = chemical ? util::chemicalFont(12, true) : pixelFont(family, pixels);
    for (; pixels > 8; --pixels) {
        f.setPixelSize(pixels);
        const qreal w =
            chemical ? chemicalTextWidth(text, f) : QFontMetricsF(f).horizontalAdvance(text);
        if (w <= width)
            break;
    }
    return f;
}

// Two lines centred in a box: "モル数（モル）" reads as モル数 over （モル）.
void drawHead(QPainter& p, const QRectF& box, const QString& head) {
    // open > 0, so a head without （, or one that starts with it, stays on one line: "モル数（モル）"
    // becomes "モル数\n（モル）", while "物質" is unchanged.
    const qsizetype open = head.indexOf(u'（');
    const QString text = open > 0 ? head.left(open) + u'\n' + head.mid(open) : head;
    p.setFont(pixelFont(kMincho, 14));
    p.setPen(headInk);
    p.drawText(box, Qt::AlignCenter, text);
}
} // namespace

QString headingText() {
    return QStringLiteral("第　問　次の物質について空欄の値を求めよ");
}

// The number is a separate label, so 第 and the rest of the heading are placed around the label's
// rectangle. That rectangle is turned into the heading's own coordinates by subtracting the
// heading's top-left. The baseline centres the text's ascent less its descent within r.
void paintQuestionHeading(QPainter& p, const QRectF& r) {
    p.save();
    p.fillRect(r, Qt::black);
    const QFont font = uiFont(kMincho, 14, true);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(Qt::white);
    const qreal baseline = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
    // 第 ends and 問 begins just outside the number's label.
    const QRectF number = QRectF(geometry::questionNumber.rect)
                              .translated(-QPointF(geometry::heading.rect.topLeft()));
    const QString dai = headingText().left(1);
    // mid(2) skips 第 and the full-width space after it, so rest begins with 問.
    const QString rest = headingText().mid(2).trimmed();
    // 第 ends 2 px left of the number's label, and 問 starts 3 px right of it.
    p.drawText(QPointF(r.left() + number.left() - 2 - fm.horizontalAdvance(dai), baseline), dai);
    p.drawText(QPointF(r.left() + number.right() + 3, baseline), rest);
    p.restore();
}

// One static hash serves every function that drawnOnce returns. The key holds only the name and
// the pixel size, so a name must always stand for the same picture. A 100×40 rectangle at ratio 2
// is cached as "key 200x80"; the same art at another size or ratio is drawn anew.
ArtFunction drawnOnce(const QString& key, ArtFunction art) {
    return [key, art = std::move(art)](QPainter& p, const QRectF& r) {
        static QHash<QString, QPixmap> made;
        // A painter with no device counts as ratio 1.
        const qreal scale = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const QSize pixels = (r.size() * scale).toSize();
        const QString id =
            QStringLiteral("%1 %2x%3").arg(key).arg(pixels.width()).arg(pixels.height());
        auto found = made.constFind(id);
        if (found == made.constEnd()) {
            QPixmap pixmap(pixels);
            // Setting the ratio makes the pixmap's logical size equal r.size(), so drawing it at
            // r.topLeft() fills r exactly.
            pixmap.setDevicePixelRatio(scale);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            // The render hints are copied so the cached picture is smoothed the same way as a
            // direct paint would be.
            painter.setRenderHints(p.renderHints());
            art(painter, QRectF(QPointF(0, 0), r.size()));
            painter.end();
            found = made.insert(id, pixmap);
        }
        p.drawPixmap(r.topLeft(), *found);
    };
}

QString tableRowHead(int row) {
    static const char16_t* const heads[] = {u"物質", u"モル数（モル）", u"体積（リットル）",
                                            u"重さ（ｇ）"};
    return QString::fromUtf16(heads[row]);
}

// Without a condition, the equation is fitted from 22 px into the width less 8 px on each side,
// with its baseline at 24.
void paintEquationPicture(QPainter& p, const QString& equation) {
    const QSize size = geometry::equation.rect.size();
    p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    p.setPen(Qt::white);
    const chemistry::ConditionSplit split = chemistry::splitCondition(equation);
    if (split.condition.isEmpty()) {
        const QFont font = fitted(kGothic, 22, equation, size.width() - 16, true);
        paintChemicalText(p, QPointF(8, 24), equation, font);
        return;
    }
    // The condition stands small over the arrow, as textbooks write it, so
    // the equation moves down and a little smaller to make room.
    const QFont font = fitted(kGothic, 18, split.equation, size.width() - 16, true);
    paintChemicalText(p, QPointF(8, 29), split.equation, font);
    // The arrow's left and right edges are the widths of the text before it and through it, so the
    // condition is centred over the arrow itself.
    const qsizetype arrow = split.equation.indexOf(u'→');
    const qreal arrowLeft = 8 + chemicalTextWidth(split.equation.left(arrow), font);
    const qreal arrowRight = 8 + chemicalTextWidth(split.equation.left(arrow + 1), font);
    const QFont small = pixelFont(kGothic, 11);
    const qreal middle = (arrowLeft + arrowRight) / 2;
    const qreal w = QFontMetricsF(small).horizontalAdvance(split.condition);
    p.setFont(small);
    // The condition goes in a band 13 px high at the top, with 2 px of padding on each side.
    p.drawText(QRectF(middle - w / 2 - 2, 0, w + 4, 13), Qt::AlignCenter, split.condition);
}

// n is the number of value columns after the head column. Antialiasing is off while the 1 px rules
// are drawn, so they stay on whole pixel rows and columns. It is then turned back on for the
// heads.
void paintTablePicture(QPainter& p, int n) {
    using namespace geometry;
    p.fillRect(QRect(QPoint(0, 0), table.rect.size()), Qt::black);
    const int right = columnRule(n);
    const int bottom = rowRule(ReactionPractice::rowCount);
    p.setPen(QPen(rule, 1));
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int k = -1; k <= ReactionPractice::rowCount; ++k) {
        const int y = k < 0 ? 0 : rowRule(k);
        p.drawLine(0, y, right, y);
    }
    p.drawLine(0, 0, 0, bottom);
    for (int k = 0; k <= n; ++k)
        p.drawLine(columnRule(k), 0, columnRule(k), bottom);
    p.setRenderHint(QPainter::Antialiasing);
    // Head r fills the band from rowRule(r − 1) down to rowRule(r), with row 0 starting at the
    // top. The box is inset by 1 px so the text stays off the rules.
    for (int row = 0; row <= ReactionPractice::rowCount; ++row) {
        const int top = row == 0 ? 0 : rowRule(row - 1);
        const int below = rowRule(row);
        drawHead(p, QRectF(1, top + 1, columnRule(0) - 1, below - top - 1), tableRowHead(row));
    }
}

void paintSubstancePicture(QPainter& p, const QString& name, const QString& formula) {
    const QSize size = geometry::nameSize;
    p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    // The picture covers the rules around its cell, so it draws them again.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(rule, 1));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.setRenderHint(QPainter::Antialiasing);
    // There is 4 px of room on each side; the formula is then centred by its measured chemical
    // width.
    const qreal room = size.width() - 8;
    const QFont nameFont = fitted(kMincho, 13, name, room, false);
    p.setFont(nameFont);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 2, size.width() - 2, 16), Qt::AlignCenter, name);
    // One ink for both lines: a GIF holds 256 colours, and two inks blended
    // with the black at their edges would need more.
    const QFont formulaFont = fitted(kGothic, 17, formula, room, true);
    const qreal width = chemicalTextWidth(formula, formulaFont);
    paintChemicalText(p, QPointF((size.width() - width) / 2, 33), formula, formulaFont);
}

// The 3 px pen is centred on a rectangle inset 4.5 px, so the stroke covers 3 px to 6 px from each
// edge and leaves a black margin outside.
void paintFramePicture(QPainter& p, calculator::AnswerState state) {
    const calculator::FrameColours colours = calculator::frameColours(state);
    const QRectF r(QPointF(0, 0), geometry::frameSize);
    p.fillRect(r, Qt::black);
    p.setPen(QPen(colours.ink, 3));
    p.setBrush(colours.fill);
    p.drawRoundedRect(r.adjusted(4.5, 4.5, -4.5, -4.5), 5, 5);
}

} // namespace reaction
