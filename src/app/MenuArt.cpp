/*
 * Paints every picture of the first screen: the menu's title plate, the five button faces and the
 * program icon at each size in programIconSizes. firstScreenPictures lists them as key, size and
 * painter. menuPicture picks one by key and hands its painter to prerendered, and applicationIcon
 * assembles the icon from prerendered images.
 */
#include "MenuArt.h"

#include "util/Fonts.h"
#include "util/widgets/Art.h"

#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace app {

using util::kPMincho;
using widgets::Art;
using widgets::drawEmbossedText;
using widgets::FaceColors;
using widgets::fittedFont;
using widgets::paintButtonFace;
using widgets::paintFlask;
using widgets::plateGold;
using widgets::prerendered;
using widgets::prerenderedImage;
using widgets::PrerenderedPicture;
using widgets::programIcon;
using widgets::programIconSizes;

namespace {

struct MenuFace {
    const char* key;
    const char* label;
    QColor background;
};

// The keys must match what MenuForm asks for: menu-command1 to 4 in the order of its entries, and
// menu-command5 for 終了.
const MenuFace menuFaces[] = {
    {"menu-command1", "化学式の練習", QColor(0, 60, 170)},
    {"menu-command2", "反応式の係数", QColor(0, 60, 170)},
    {"menu-command3", "モル量の計算", QColor(0, 60, 170)},
    {"menu-command4", "化学反応の量", QColor(0, 60, 170)},
    {"menu-command5", "終了", QColor(200, 0, 0)},
};

// The menu's title picture: the flask and the program's name on a blue plate.
void paintMenuTitle(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 2 px gold border, centred on the outline, stays inside r.
    const QRectF plate = r.adjusted(1, 1, -1, -1);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, QColor(20, 60, 150));
    g.setColorAt(0.55, QColor(5, 25, 85));
    g.setColorAt(1, QColor(0, 10, 45));
    p.setPen(QPen(plateGold, 2));
    p.setBrush(g);
    p.drawRoundedRect(plate, 9, 9);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(3, 3, -3, -3), 6, 6);

    // For the 270×66 picture the plate is 268×64, so the flask is 48 high, with 8 px above and
    // below it.
    const qreal emblem = plate.height() - 16;
    paintFlask(p, QPointF(plate.left() + 12, plate.top() + 8), emblem);

    // With a 48 px emblem the text area starts 68 px from the plate's left edge and is 192 wide
    // and 56 high, ending 8 px before the plate's right edge.
    const QRectF text(plate.left() + emblem + 20, plate.top() + 4, plate.width() - emblem - 28,
                      plate.height() - 8);
    // The title takes 64 % of that height, about 35.8 px, and the subtitle takes the 36 % below
    // it.
    const QRectF titleBox(text.left(), text.top(), text.width(), text.height() * 0.64);
    const QRectF subBox(text.left(), titleBox.bottom(), text.width(), text.height() * 0.36);
    const QString title = QStringLiteral("化学ドリル");
    const QString subtitle = QStringLiteral("化学式・係数・モル・反応量");
    p.setFont(fittedFont(kPMincho, 22, true, title, titleBox.size()));
    drawEmbossedText(p, titleBox, Qt::AlignCenter, title, plateGold);
    p.setFont(fittedFont(kPMincho, 10.5, true, subtitle, subBox.size()));
    p.setPen(QColor(225, 235, 255));
    p.drawText(subBox, Qt::AlignHCenter | Qt::AlignTop, subtitle);
    p.restore();
}

} // namespace

std::vector<PrerenderedPicture> firstScreenPictures() {
    std::vector<PrerenderedPicture> pictures;
    pictures.push_back({QStringLiteral("menu-title"), QSize(270, 66), paintMenuTitle});
    for (const MenuFace& f : menuFaces) {
        const QString label = QString::fromUtf8(f.label);
        const FaceColors colors{f.background, Qt::white};
        pictures.push_back({QString::fromLatin1(f.key), QSize(250, 50),
                            [label, colors](QPainter& p, const QRectF& r) {
                                paintButtonFace(p, r, label, colors, 16, false);
                            }});
    }
    for (int size : programIconSizes) {
        pictures.push_back({QStringLiteral("icon-%1").arg(size), QSize(size, size),
                            [size](QPainter& p, const QRectF& r) {
                                p.drawPixmap(r.toRect(), programIcon().pixmap(size, size));
                            }});
    }
    return pictures;
}

Art menuPicture(const QString& key) {
    // The whole list is rebuilt on each call and searched in order; an unknown key gives an empty
    // Art.
    for (PrerenderedPicture& picture : firstScreenPictures()) {
        if (picture.key == key)
            return prerendered(key, std::move(picture.art));
    }
    return nullptr;
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : programIconSizes) {
        const QImage ready = prerenderedImage(QStringLiteral("icon-%1").arg(size), 1);
        // If even one size is missing, the whole icon falls back to programIcon rather than using
        // a partial set of sizes.
        if (ready.isNull())
            return programIcon();
        icon.addPixmap(QPixmap::fromImage(ready));
    }
    return icon;
}

} // namespace app
