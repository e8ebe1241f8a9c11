/*
 * Implements the 次 step and the common start outcome for box-answered exercises.
 */
#include "CalculatorPractice.h"

namespace calculator {

// Before every box is correct, 次 leaves the question and only reports the phase.
practice::Outcome CalculatorPractice::next() {
    if (!isComplete())
        return practice::outcomeOf(phase());
    return start();
}

practice::Outcome CalculatorPractice::newQuestion() const {
    practice::Outcome result = practice::outcomeOf(phase());
    result.newQuestion = true;
    return result;
}

} // namespace calculator
