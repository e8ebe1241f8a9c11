/*
 * Paints a button from caller art or the standard plate and gives it keyboard behaviour. The focus
 * ring is painted last, over either face, only while showsFocusRing holds. Key presses go to
 * handleControlKey with click() as the action, and releases are ignored so the base button never
 * clicks a second time.
 */
#include "PictureButton.h"

#include "Controls.h"
#include "KeyboardFocus.h"

#include <QKeyEvent>
#include <QPainter>

namespace widgets {

PictureButton::PictureButton(QWidget* parent, const QString& name, const QRect& rect,
                             const QString& label, FaceColors colors, qreal pointSize)
    : QAbstractButton(parent), label_(label), colors_(colors), pointSize_(pointSize) {
    placeControl(this, name, rect, label);
    setText(label);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setFaceArt(Art art) {
    faceArt_ = std::move(art);
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r = rect();
    if (faceArt_) {
        faceArt_(p, r);
        if (isDown())
            p.fillRect(r, QColor(255, 255, 255, 60));
    } else {
        paintButtonFace(p, r, label_, colors_, pointSize_, isDown());
    }
    if (showsFocusRing(this))
        paintFocusRing(p, r);
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    // A key the helper declines is ignored, so it passes on to the window.
    if (!handleControlKey(this, e, [this] { click(); }))
        e->ignore();
}

void PictureButton::keyReleaseEvent(QKeyEvent* e) {
    // The press has clicked already; the button's own handling would click again.
    e->ignore();
}

} // namespace widgets
