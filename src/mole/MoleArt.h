#pragma once

#include "calculator/AnswerState.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace mole {

// The mole screen's pictures, drawn by code: the screen draws its answer
// sheet at any scale, and the material generator draws the question strips
// and the answer-box frames with the same code. The atomic-weight strip is
// chemistry's, shared with 反応量.

// Image4: rows A to D with their labels and units, the box outlines and ×10,
// 468 × 328.
void paintAnswerSheet(QPainter& p, const QRectF& r);
// A question strip, 556 × 33: 第　問 with room for the number, the
// substance's name and formula (digits as small, low subscripts), and
// について空欄の値を求めよ.
void paintQuestionStrip(QPainter& p, const QRectF& r, const QString& name, const QString& formula);
// The frame of an answer box in its state's colour, black inside; `small`
// for the power box.
void paintBoxFrame(QPainter& p, const QRectF& r, calculator::AnswerState state, bool small);

} // namespace mole
