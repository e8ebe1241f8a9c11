#pragma once

#include "AnswerState.h"

#include <QColor>

namespace calculator {

// The colours of an answer box's frame by its state: one table for the mole
// and reaction screens and for the frame pictures the generator draws.
struct FrameColours {
    QColor ink;  // the frame's border
    QColor fill; // the inside, for frames filled with their colour (反応量's cells)
};

FrameColours frameColours(AnswerState state);

} // namespace calculator
