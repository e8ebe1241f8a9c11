#include "ReactionPractice.h"

#include "ReactionValues.h"
#include "practice/QuestionDraw.h"
#include "util/Clock.h"
#include "util/NumberFormat.h"
#include "util/RandomSource.h"
#include "util/RecentMemory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace reaction {

using practice::Outcome;

namespace {
constexpr double litresPerMole = 22.4;
} // namespace

ReactionPractice::ReactionPractice(ReactionData data, util::RecentMemory& questions,
                                   util::RecentMemory& reactions, const util::Clock& clock,
                                   util::RandomSource& random)
    : CalculatorPractice(cellCount), data_(std::move(data)), questions_(questions),
      reactions_(reactions), clock_(clock), random_(random) {}

ReactionQuestion ReactionPractice::questionEntry(int q) {
    if (q < 1 || q > questionCount)
        throw std::out_of_range("reaction question out of range");
    return {(q - 1) / 3 + 1, (q - 1) % 3 + 1};
}

Outcome ReactionPractice::start() {
    const int q = practice::drawQuestion(questionCount, clock_, random_, [this](int k) {
        return !reactions_.inUse(questionEntry(k).reaction) && !questions_.inUse(k);
    });
    questionIndex_ = q;
    currentReaction_ = questionEntry(q).reaction;
    recordQuestion(q, currentReaction_);
    ++questionNumber_;
    generateValues();
    return newQuestion();
}

void ReactionPractice::recordQuestion(int q, int r) {
    questions_.accept(q);
    reactions_.accept(r);
}

void ReactionPractice::generateValues() {
    const ReactionEntry& entry = currentEntry();
    const int n = entry.substanceCount;
    // x is below 1, so Int(x × n) + 1 is a column; the clamp keeps a source
    // that strays to 1 inside the table.
    const int givenColumn = std::clamp(static_cast<int>(std::floor(random_.next() * n)) + 1, 1, n);
    const int givenRow = questionEntry(questionIndex_).kind;

    // The amounts are drawn afresh from the clock, apart from the question.
    random_.reseed(clock_.timeOfDay());
    const UnitAmounts amounts = unitAmounts(amountDraw(random_.next()));
    unitAmount_ = amounts.rounded;
    unitAmountExact_ = amounts.exact;

    boxes_.start(cellIndex(n, rowCount));
    // Single precision, as the factors have always been kept: the amount of
    // a cell is its factor times the amount per unit of coefficient.
    const auto factorOf = [&](int column, int row) {
        const int c = entry.coefficient[static_cast<std::size_t>(column)];
        const float mass = static_cast<float>(
            c * double(data_.molarMassOf(entry.substanceNo[std::size_t(column)])));
        const float volume = static_cast<float>(c * litresPerMole);
        const double factors[rowCount] = {double(c), double(volume), double(mass)};
        return factors[row - 1];
    };
    // Route 3: the amount per unit straight from the given cell as shown,
    // as a learner divides the value on the screen.
    const double givenFactor = factorOf(givenColumn, givenRow);
    const double unitFromShown =
        util::numberValue(formatTenth(givenFactor * unitAmount_)) / givenFactor;
    for (int i = 1; i <= n; ++i) {
        for (int row = 1; row <= rowCount; ++row) {
            const double factor = factorOf(i, row);
            calculator::BoxAnswer answer{.rounded = formatTenth(factor * unitAmount_),
                                         .exact = formatTenth(factor * unitAmountExact_),
                                         .fromShown = formatTenth(factor * unitFromShown)};
            // Any answer is right, so the cell must take the longest.
            answer.maxLength = static_cast<int>(
                std::max({answer.rounded.size(), answer.exact.size(), answer.fromShown.size()}));
            boxes_.pose(cellIndex(i, row), answer, i == givenColumn && row == givenRow);
        }
    }
}

} // namespace reaction
