/*
 * Implements the image box. loadPicture picks a scale-2 file on high-density screens, decodes it
 * through readPicture and keeps the path; setArt and clearPicture replace whatever was shown.
 * paintEvent draws either the art over the whole box or the pixmap at the top-left, then the focus
 * ring. A click needs a left press and a release inside the box; keys go through handleControlKey.
 * Unreadable or cut pictures are warned about once per path.
 */
#include "ImageBox.h"

#include "Controls.h"
#include "KeyboardFocus.h"
#include "util/MaterialPath.h"
#include "util/PictureFile.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSet>

#include <cstdio>

namespace widgets {

namespace {
// One warning per unreadable file for the whole run, however often it is asked for.
void warnOnce(const QString& path, const QString& line) {
    // The set lives for the whole run and is keyed by path, so a later, different problem with the
    // same path is not reported either.
    static QSet<QString> warned;
    if (warned.contains(path))
        return;
    warned.insert(path);
    std::fprintf(stderr, "chemdrill: %s\n", qUtf8Printable(line));
}

void warnUnreadable(const QString& path, const QString& problem) {
    warnOnce(path, QStringLiteral("画像ファイルを読めません: %1（%2）").arg(path, problem));
}

void warnCut(const QString& path, QSize picture, QSize shown) {
    warnOnce(path, QStringLiteral("画像が枠より大きいので、はみ出た部分は表示しません: %1"
                                  "（%2 × %3、枠は %4 × %5）")
                       .arg(path)
                       .arg(picture.width())
                       .arg(picture.height())
                       .arg(shown.width())
                       .arg(shown.height()));
}
} // namespace

ImageBox::ImageBox(QWidget* parent, const QString& name, const QRect& rect,
                   const QString& accessibleName)
    : QWidget(parent) {
    placeControl(this, name, rect, accessibleName);
    setMouseTracking(true);
}

void ImageBox::loadPicture(const QString& path) {
    // Art is cleared first, so paintEvent draws the pixmap and not earlier art.
    art_ = nullptr;
    path_ = path;
    // On a screen of scale 2 the picture drawn at twice the size, where the
    // material has one; a bad one is treated as a bad picture, not passed over.
    QString file = path;
    qreal scale = 1;
    // The window may not be shown yet, so the scale is its screen's.
    if (screen() && screen()->devicePixelRatio() > 1) {
        const QString sharp = util::atScale2(path);
        if (QFileInfo::exists(sharp)) {
            file = sharp;
            scale = 2;
        }
    }
    const util::Picture picture = util::readPicture(file);
    pixmap_ = QPixmap::fromImage(picture.image);
    // A ratio of 2 halves the logical size: a 200 × 100 file gives a pictureSize of 100 × 50.
    pixmap_.setDevicePixelRatio(scale);
    // The warning names the file actually read, which may be the scale-2 one.
    if (pixmap_.isNull())
        warnUnreadable(file, picture.problem);
    else if (const QSize shown = pictureSize();
             shown.width() > width() || shown.height() > height())
        warnCut(file, shown, size());
    update();
}

void ImageBox::loadPictureUpTo(const QString& path, QSize most) {
    // The box is resized to the bound first, so loadPicture checks for cutting against it.
    // Afterwards it shrinks to the picture: 80 × 300 with a bound of 120 × 200 ends at 80 × 200.
    resize(most);
    loadPicture(path);
    resize(pictureSize().boundedTo(most));
}

void ImageBox::setArt(Art art) {
    pixmap_ = QPixmap();
    path_.clear();
    art_ = std::move(art);
    update();
}

void ImageBox::setClickable(bool clickable) {
    clickable_ = clickable;
    // Focus is strong only while clickable, so Tab and clicks reach just the boxes that act on
    // keys.
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
}

void ImageBox::clearPicture() {
    pixmap_ = QPixmap();
    path_.clear();
    art_ = nullptr;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    const bool ring = showsFocusRing(this);
    // With neither picture nor ring there is nothing to draw, and no painter is made.
    if (!hasPicture() && !ring)
        return;
    QPainter p(this);
    if (art_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        art_(p, rect());
    } else if (!pixmap_.isNull()) {
        p.drawPixmap(0, 0, pixmap_);
    }
    if (ring)
        paintFocusRing(p, rect());
}

void ImageBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e) {
    // Counts only when the left button was pressed here and released inside; dragging off the box
    // cancels the click.
    const bool click =
        pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

void ImageBox::mouseMoveEvent(QMouseEvent*) {
    // Mouse tracking is on, so this fires on every move, with or without a button held.
    emit pointerMoved();
}

void ImageBox::keyPressEvent(QKeyEvent* e) {
    // Keys a non-clickable box or handleControlKey leaves are ignored, so they go on to the
    // parent.
    if (!clickable_ || !handleControlKey(this, e, [this] { emit clicked(); }))
        e->ignore();
}

} // namespace widgets
