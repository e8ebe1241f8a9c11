#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace widgets {

// The screens' own pictures, drawn by code at whatever scale the window has,
// so they stay sharp at 100 % and at 200 %. Each takes the rectangle to fill
// in logical pixels.
using Art = std::function<void(QPainter&, const QRectF&)>;

struct FaceColors {
    QColor background = QColor(200, 0, 0);
    QColor text = Qt::white;
};

// The plate colours the screens' own pictures share.
inline const QColor plateRed(200, 0, 0);
inline const QColor plateGreen(0, 160, 40);
inline const QColor plateGold(255, 214, 0);

// A picture button's face: its label on a bevelled plate.
void paintButtonFace(QPainter& p, const QRectF& r, const QString& label, const FaceColors& colors,
                     qreal pointSize, bool pressed);

// What the screens' pictures are drawn with. The largest font up to
// pointSize in which text fits box, so a long label shrinks rather than being cut.
QFont fittedFont(const QString& family, qreal pointSize, bool bold, const QString& text,
                 const QSizeF& box);
// Text with a soft shadow below it, so white stays readable on light plates.
void drawEmbossedText(QPainter& p, const QRectF& r, int flags, const QString& text,
                      const QColor& color);
// The program's emblem, a round-bottomed flask of yellow liquid, filling a
// square of side s whose corner is at.
void paintFlask(QPainter& p, const QPointF& at, qreal s);
// The sizes the program icon comes in. On X every window sends every size to
// the server as it is created, before it is mapped (and again for its icon
// property), so the list stops at what panels and task lists show; a window
// manager scales these for anything larger.
inline constexpr int programIconSizes[] = {16, 24, 32, 48, 64};
// The program icon, at programIconSizes.
QIcon programIcon();
// The program icon drawn at size × size pixels, for sizes the desktop's icon
// theme wants beyond programIconSizes.
QImage programIconImage(int size);

} // namespace widgets
