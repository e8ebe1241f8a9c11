/*
 * Poses one mole question each time start is called. It draws a question number that is not recent
 * and whose substance is not recent either, and records both in the program-wide memories. It
 * reseeds the random source from the clock to draw the amount. Then it works out every box's
 * accepted answers and poses the five boxes, marking the given ones. data_, the memories, the
 * clock and the random source are all held from construction.
 */
#include "MolePractice.h"

#include "practice/QuestionDraw.h"
#include "util/Clock.h"
#include "util/RandomSource.h"
#include "util/RecentMemory.h"

namespace mole {

using practice::Outcome;

MolePractice::MolePractice(MoleData data, util::RecentMemory& questions,
                           util::RecentMemory& substances, const util::Clock& clock,
                           util::RandomSource& random)
    : CalculatorPractice(boxCount), data_(std::move(data)), questions_(questions),
      substances_(substances), clock_(clock), random_(random) {}

Outcome MolePractice::start() {
    // Rejects a question whose substance is recent even when that kind of question is not, so a
    // substance does not come back under another given value.
    questionIndex_ = practice::drawQuestion(questionCount, clock_, random_, [this](int q) {
        return !questions_.inUse(q) && !substances_.inUse(substanceOf(q));
    });
    questions_.accept(questionIndex_);
    substances_.accept(currentSubstance());
    ++questionNumber_;

    // The amount is drawn afresh from the clock, apart from the question.
    random_.reseed(clock_.timeOfDay());
    const float molarMass = data_.molarMass(currentSubstance());
    // amountDraw takes Int(x × 100), so a draw of 0.374 gives n = 37, that is 3.7 mol.
    answers_ = generateValues(molarMass, amountDraw(random_.next()));
    const int kind = kindOf(questionIndex_);
    // Must follow generateValues, since it adds the route-3 answers to the ones already worked;
    // kind tells it which box's shown value to start from.
    workFromShown(answers_, molarMass, kind);
    boxes_.start(boxCount);
    for (int b = 1; b <= boxCount; ++b) {
        const auto i = static_cast<std::size_t>(b);
        // The power box takes a whole number; every box admits the longest
        // of its answers.
        boxes_.pose(b,
                    {.rounded = answers_.rounded[i],
                     .exact = answers_.exact[i],
                     .fromShown = answers_.fromShown[i],
                     .maxLength = answers_.maxLength(b),
                     .wholeNumber = b == powerBox},
                    boxGiven(kind, b));
    }
    return newQuestion();
}

} // namespace mole
