#pragma once

#include "MoleAnswers.h"
#include "MoleData.h"
#include "calculator/CalculatorPractice.h"

namespace util {
class Clock;
class RandomSource;
class RecentMemory;
} // namespace util

namespace mole {

// The rules of the mole exercise モル: 80 questions (20 substances × 4 kinds
// of given value), drawn avoiding the recent questions and substances of the
// whole run; five answer boxes chosen, filled from the calculator, emptied and
// judged. No widget: the screen passes each click on and draws the boxes.
class MolePractice : public calculator::CalculatorPractice {
public:
    static constexpr int kindCount = 4;
    static constexpr int questionCount = MoleData::substanceCount * kindCount;

    // questions, substances: the program-wide memories, which outlive this object.
    MolePractice(MoleData data, util::RecentMemory& questions, util::RecentMemory& substances,
                 const util::Clock& clock, util::RandomSource& random);

    // Draws a question and poses its five boxes, 1..5.
    practice::Outcome start() override;

    static int substanceOf(int question) { return (question - 1) / kindCount + 1; }
    static int kindOf(int question) { return (question - 1) % kindCount + 1; }

    // Box b, 1..5; anything else is a fault of the caller.
    const calculator::AnswerBox& box(int b) const { return boxes_.box(b); }
    int selectedBox() const { return boxes_.selected(); }
    int questionIndex() const { return questionIndex_; }
    int questionNumber() const { return questionNumber_; }
    int currentSubstance() const { return substanceOf(questionIndex_); }
    const MoleAnswers& answers() const { return answers_; }
    const MoleData& data() const { return data_; }

private:
    MoleData data_;
    util::RecentMemory& questions_;
    util::RecentMemory& substances_;
    const util::Clock& clock_;
    util::RandomSource& random_;

    MoleAnswers answers_;
    int questionIndex_ = 0;  // 1..80
    int questionNumber_ = 0; // questions shown since the screen loaded
};

} // namespace mole
