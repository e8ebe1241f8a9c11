/*
 * Maps each answer state to its border and fill colours; Open falls out of the switch to the
 * default, a white border with a black fill.
 */
#include "AnswerFrameArt.h"

namespace calculator {

FrameColours frameColours(AnswerState state) {
    switch (state) {
    case AnswerState::Given:
        return {QColor(255, 255, 0), QColor(70, 60, 0)};
    case AnswerState::Chosen:
        return {QColor(0, 80, 255), QColor(0, 0, 150)};
    case AnswerState::Correct:
        return {QColor(0, 200, 0), QColor(0, 120, 0)};
    case AnswerState::Wrong:
        return {QColor(255, 0, 0), QColor(170, 0, 0)};
    case AnswerState::Open:
        break;
    }
    return {QColor(255, 255, 255), QColor(0, 0, 0)};
}

} // namespace calculator
