// The palette highlight pictures of the generated material must be readable
// GIFs of the entry size, drawn exactly as the screen draws a highlighted
// entry, so the highlight lines up with the palette beneath it.
#include "coefficient/DigitPadArt.h"
#include "formula/FormulaGeometry.h"
#include "formula/Glyphs.h"
#include "formula/PaletteArt.h"
#include "util/MaterialPath.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <gtest/gtest.h>

using coefficient::digitBoxHeight;
using coefficient::digitBoxWidth;
using coefficient::paintDigitBox;
using formula::glyphCount;
using formula::paintPaletteEntry;
using formula::geometry::paletteEntryHeight;
using formula::geometry::paletteEntryWidth;
using util::materialPath;

namespace {

// Draws the reference image: an opaque black RGB32 canvas with both antialiasing hints on, painted
// by the same palette or pad routine the screen uses.
QImage drawn(QSize size, const std::function<void(QPainter&, const QRectF&)>& paint) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p, QRectF(QPointF(0, 0), size));
    return image;
}

// The size is checked first so a mismatch is reported plainly before the pixel check. The GIF is
// converted to RGB32 so that pixel equality compares like formats, and any single differing pixel
// fails.
void expectSamePicture(const QString& relativePath, const QImage& expected) {
    const QString path = materialPath(QStringLiteral(CHEMDRILL_BUILD_DIR), relativePath);
    QImage gif(path);
    ASSERT_FALSE(gif.isNull()) << path.toStdString();
    EXPECT_EQ(gif.size(), expected.size()) << path.toStdString();
    EXPECT_EQ(gif.convertToFormat(QImage::Format_RGB32), expected) << path.toStdString();
}

TEST(HighlightPicturesTest, FormulaPaletteEntriesMatchTheScreensDrawing) {
    // The glyphs are numbered 1 through glyphCount, each with its own g(n).gif.
    for (int n = 1; n <= glyphCount; ++n) {
        expectSamePicture(
            QStringLiteral("\\化学式\\画像\\g(%1).gif").arg(n),
            drawn({paletteEntryWidth, paletteEntryHeight},
                  [n](QPainter& p, const QRectF& r) { paintPaletteEntry(p, r, n, true); }));
    }
}

TEST(HighlightPicturesTest, DigitPadEntriesMatchTheScreensDrawing) {
    // Digits 1 to 8 each have a picture r1 to r8.
    for (int d = 1; d <= 8; ++d) {
        expectSamePicture(QStringLiteral("\\係数\\数字\\r%1.gif").arg(d),
                          drawn({digitBoxWidth, digitBoxHeight}, [d](QPainter& p, const QRectF& r) {
                              // The true argument asks for the highlighted look, which is what the
                              // material's pictures hold.
                              paintDigitBox(p, r, d, true);
                          }));
    }
}

} // namespace
