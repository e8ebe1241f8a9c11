#pragma once

#include "Art.h"
#include "Place.h"

#include <QPixmap>
#include <QWidget>

namespace widgets {

// An image box: shows a picture at its own size from its top-left corner, or
// nothing. The picture is either one of the screen's own (drawn by code) or a
// GIF of the question material loaded while the program runs. Reports clicks
// and pointer moves, as palette entries and row areas need them.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(QWidget* parent, const QString& name, const QRect& rect,
             const QString& accessibleName = {});
    ImageBox(QWidget* parent, const Place& place, const QString& accessibleName = {})
        : ImageBox(parent, place.objectName(), place.rect, accessibleName) {}

    // Loads a material picture. A missing, unreadable or oversized file
    // leaves the box empty and is reported once per path on stderr. The box
    // keeps its size: a larger picture is cut at its edges (and reported),
    // so it never covers the controls around it.
    void loadPicture(const QString& path);
    // The same for a box that takes its picture's size, up to `most`.
    void loadPictureUpTo(const QString& path, QSize most);
    void setArt(Art art);
    void clearPicture();
    bool hasPicture() const { return !pixmap_.isNull() || bool(art_); }
    // 2 when the picture came from its file drawn at twice the size, else 1.
    qreal pictureScale() const { return pixmap_.devicePixelRatio(); }
    // The loaded picture's size; empty when none could be loaded.
    QSize pictureSize() const { return pixmap_.deviceIndependentSize().toSize(); }
    // The file last loaded, empty when the box shows none.
    const QString& picturePath() const { return path_; }
    // Clickable boxes are buttons to assistive technology, and take the
    // focus: Space and Enter click them, the arrows move within their group.
    void setClickable(bool clickable);
    bool isClickable() const { return clickable_; }
    void click() { emit clicked(); }

signals:
    void clicked();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPixmap pixmap_;
    QString path_;
    Art art_;
    bool clickable_ = false;
    bool pressed_ = false;
};

} // namespace widgets
