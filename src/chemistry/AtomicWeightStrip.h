#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace chemistry {

// The strip at the top of the mole and reaction screens: 原子量 and every
// weight of atomicWeights, the one table the molar masses are worked from.

// What the strip says, for screen readers:
// "原子量 H=1 C=12 N=14 O=16 F=19 S=32 Cl=35.5".
QString atomicWeightsText();
// The strip drawn into r: a pale 原子量, then the weights in white in the
// face of chemical text, on black inside a grey rule.
void paintAtomicWeights(QPainter& p, const QRectF& r);

} // namespace chemistry
