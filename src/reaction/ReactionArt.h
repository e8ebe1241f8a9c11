#pragma once

#include "calculator/AnswerState.h"

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace reaction {

// The reaction exercise's pictures, drawn by code: the screen draws its
// heading at the window's scale, and the material generator draws the
// question pictures with the same code, each from (0, 0) at its material
// size. The atomic-weight strip is chemistry's, shared with モル.

// Image5: "第　問　次の物質について空欄の値を求めよ", with the gap between 第
// and 問 where the question number (Label3) lies.
QString headingText();
void paintQuestionHeading(QPainter& p, const QRectF& r);

// The same drawing, made once per size and scale for the whole run and then
// only copied: text drawn live costs milliseconds at every visit.
using ArtFunction = std::function<void(QPainter&, const QRectF&)>;
ArtFunction drawnOnce(const QString& key, ArtFunction art);

// s(N): the equation, white on black, subscripts small and low (479 × 35).
void paintEquationPicture(QPainter& p, const QString& equation);
// h(N): the table for n substances with its row heads (542 × 259).
void paintTablePicture(QPainter& p, int n);
// b(N): a substance's name over its formula, inside its 物質 cell (113 × 43).
void paintSubstancePicture(QPainter& p, const QString& name, const QString& formula);
// A cell's frame in its state's colours: a rounded border around a fill (111 × 71).
void paintFramePicture(QPainter& p, calculator::AnswerState state);

// The row heads of the table, top to bottom.
QString tableRowHead(int row); // 0: 物質, 1..3: モル数（モル）, 体積（リットル）, 重さ（ｇ）

} // namespace reaction
