#include "ReferenceArt.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace app {

using widgets::Art;

namespace {
// The pages are written for a proportional gothic face at this size; the
// IPA face is the one Debian has, the others stand in elsewhere.
constexpr int kPagePixelSize = 14;
constexpr qreal kPageMargin = 6;

QFont pageFont() {
    QFont f;
    f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("ＭＳ Ｐゴシック"),
                   QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")});
    f.setPixelSize(kPagePixelSize);
    // Unhinted advances keep line breaks the same at 100 % and at 200 %.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
// たすきがけ: each charge crosses over to become the other ion's number, so
// the two arrows run corner to corner and cross in the middle. Drawn at
// twice the size it is shown, so it stays sharp at a scale of 2.
QImage crossedCharges() {
    constexpr QSize shown(150, 46);
    QImage image(shown * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor yellow(255, 255, 0);
    p.setPen(QPen(yellow, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(yellow);
    const qreal left = 22, right = shown.width() - 8, top = 3, bottom = shown.height() - 3;
    for (const QLineF line : {QLineF(left, top, right, bottom), QLineF(right, top, left, bottom)}) {
        p.drawLine(line.p1(), line.pointAt(0.9));
        // The head at the number's end.
        QLineF back(line.p2(), line.p1());
        back.setLength(10);
        const QLineF a = QLineF::fromPolar(10, back.angle() + 25).translated(line.p2());
        const QLineF b = QLineF::fromPolar(10, back.angle() - 25).translated(line.p2());
        p.drawPolygon(QPolygonF({line.p2(), a.p2(), b.p2()}));
    }
    return image;
}
} // namespace

std::unique_ptr<QTextDocument> referenceDocument(const QString& resource, qreal width) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(pageFont());
    doc->setDocumentMargin(kPageMargin);
    doc->addResource(QTextDocument::ImageResource,
                     QUrl(QStringLiteral("chemdrill:crossed-charges")), crossedCharges());
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly))
        doc->setHtml(QString::fromUtf8(file.readAll()));
    doc->setTextWidth(width);
    return doc;
}

Art referencePicture(const QString& resource) {
    std::shared_ptr<QTextDocument> doc;
    return [resource, doc](QPainter& p, const QRectF& r) mutable {
        if (!doc)
            doc = referenceDocument(resource, r.width());
        const QSizeF size = doc->size();
        const qreal scale =
            std::min({qreal(1), r.width() / size.width(), r.height() / size.height()});
        p.save();
        p.fillRect(r, Qt::black);
        p.setClipRect(r);
        p.translate(r.left() + (r.width() - size.width() * scale) / 2,
                    r.top() + (r.height() - size.height() * scale) / 2);
        p.scale(scale, scale);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, Qt::white);
        doc->documentLayout()->draw(&p, ctx);
        p.restore();
    };
}

} // namespace app
