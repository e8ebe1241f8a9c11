#pragma once

#include "AnswerBoxes.h"
#include "practice/Outcome.h"

#include <QString>

namespace calculator {

// The rules of an exercise answered in boxes filled from the calculator
// (モル, 反応量): the learner's actions on the boxes and 次. An exercise adds
// how it draws and poses a question, and what its boxes are called.
class CalculatorPractice {
public:
    virtual ~CalculatorPractice() = default;

    // Draws and poses a new question; the load step.
    virtual practice::Outcome start() = 0;
    // 次: the next question, once every box is correct.
    practice::Outcome next();
    // A click on box b's frame or text.
    practice::Outcome select(int b) { return boxes_.select(b); }
    // 解答転送: the calculator's entry into the chosen box.
    TransferOutcome enterValue(const QString& entry) { return boxes_.enterValue(entry); }
    // 数値削除: the chosen box is emptied.
    practice::Outcome deleteEntry() { return boxes_.deleteEntry(); }
    // 解答判定: every filled box not yet correct is judged.
    practice::Outcome judge() { return boxes_.judge(); }

    practice::Phase phase() const { return boxes_.phase(); }
    bool isComplete() const { return boxes_.isComplete(); }
    const AnswerBoxes& boxes() const { return boxes_; }

protected:
    // capacity: the most boxes a question of the exercise has.
    explicit CalculatorPractice(int capacity) : boxes_(capacity) {}

    // What start() answers once the boxes are posed.
    practice::Outcome newQuestion() const;

    AnswerBoxes boxes_;
};

} // namespace calculator
