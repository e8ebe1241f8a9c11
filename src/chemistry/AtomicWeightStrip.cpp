/*
 * Produces the atomic-weight strip twice from the same atomicWeights table: as one line of text
 * for screen readers, and as a painted run of label and entries. Both use entry for each weight,
 * so the spoken and drawn forms stay the same.
 */
#include "AtomicWeightStrip.h"

#include "AtomicWeights.h"
#include "util/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace chemistry {

using util::chemicalFont;
using util::kMincho;
using util::uiFont;

namespace {

const QColor labelInk(255, 255, 160);
const QColor rule(90, 90, 90);

const QString label = QStringLiteral("原子量");

// "Cl=35.5"; QString::number writes a point whatever the desktop's locale.
QString entry(const AtomicWeight& a) {
    return QStringLiteral("%1=%2").arg(QLatin1String(a.symbol), QString::number(a.weight));
}

// Draws text from x on the baseline y and returns the x after it.
qreal drawRun(QPainter& p, qreal x, qreal y, const QString& text) {
    p.drawText(QPointF(x, y), text);
    // Measures the run in the painter's current font, so the font must be set before calling.
    return x + QFontMetricsF(p.font()).horizontalAdvance(text);
}

} // namespace

QString atomicWeightsText() {
    QStringList parts{label};
    for (const AtomicWeight& a : atomicWeights)
        parts << entry(a);
    return parts.join(u' ');
}

void paintAtomicWeights(QPainter& p, const QRectF& r) {
    p.save();
    p.fillRect(r, Qt::black);
    p.setPen(QPen(rule, 1));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setFont(uiFont(kMincho, 14, true));
    // Centres the text vertically using half the ascent; for example, a 30-high strip at the top
    // and an ascent of 14 give a baseline of 15 + 7 − 1 = 21.
    const qreal baseline = r.top() + r.height() / 2 + QFontMetricsF(p.font()).ascent() / 2 - 1;
    p.setPen(labelInk);
    // The label gets an 18-pixel gap after it, and each entry a 16-pixel gap after it.
    qreal x = drawRun(p, r.left() + 12, baseline, label) + 18;
    p.setPen(Qt::white);
    p.setFont(chemicalFont(14, true));
    for (const AtomicWeight& a : atomicWeights)
        x = drawRun(p, x, baseline, entry(a)) + 16;
    // Restores the pen and font so the caller's painter is unchanged.
    p.restore();
}

} // namespace chemistry
