// Chemical text is set in a face where O and 0, l and 1 cannot be taken for
// each other: their glyphs, drawn on top of each other, differ in at least a
// quarter of the pixels either inks, at every size chemical text could take.
#include "util/Fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using util::chemicalFont;

namespace {

// The share of inked pixels that only one of the two characters inks, both
// drawn from the same pen position at scale (device pixels per point).
double inkDifference(const QFont& font, QChar a, QChar b, qreal scale) {
    const QFontMetricsF metrics(font);
    const QSize size(qCeil(metrics.height() * 1.5) + 4, qCeil(metrics.height() * 1.2) + 4);
    const auto draw = [&](QChar c) {
        QImage image(size * scale, QImage::Format_Grayscale8);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(2, metrics.ascent() + 2), QString(c));
        return image;
    };
    const QImage first = draw(a);
    const QImage second = draw(b);
    long inked = 0;
    long different = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const bool inA = qGray(first.pixel(x, y)) < 128;
            const bool inB = qGray(second.pixel(x, y)) < 128;
            inked += inA || inB;
            different += inA != inB;
        }
    }
    return inked == 0 ? 0 : double(different) / double(inked);
}

constexpr double minimumDifference = 0.25;

TEST(ChemicalFont, TellsOFromZeroAndLFromOneAtEverySize) {
    for (const auto& [a, b] : {std::pair{u'O', u'0'}, std::pair{u'l', u'1'}})
        for (bool bold : {false, true})
            for (qreal scale : {1.0, 2.0})
                for (qreal points = 9; points <= 24; points += 0.75) {
                    const double d = inkDifference(chemicalFont(points, bold), a, b, scale);
                    EXPECT_GE(d, minimumDifference)
                        << char(a) << "/" << char(b) << " at " << points << " pt"
                        << (bold ? " bold" : "") << ", scale " << scale;
                }
}

// The measure itself: the faces that confused the pairs fail it, so the test
// above cannot pass by measuring nothing.
TEST(ChemicalFont, TheMeasureCatchesTheHalfWidthFaces) {
    for (const QString& face : {util::kMincho, util::kGothic}) {
        const QFont font = util::uiFont(face, 14.25, true);
        EXPECT_LT(inkDifference(font, u'O', u'0', 1), minimumDifference)
            << face.toStdString() << " O/0";
    }
}

} // namespace
