#pragma once

class QPainter;
class QRectF;

namespace practice {

// The pictures every practice screen shows, drawn at the window's scale.
// The score panel: a red header reading 得点 over a black field.
void paintScorePanel(QPainter& p, const QRectF& r);
// The judgement legend: a green half with 正 and a red half with 誤.
void paintJudgementLegend(QPainter& p, const QRectF& r);

} // namespace practice
