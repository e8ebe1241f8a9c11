#pragma once

#include "AnswerState.h"
#include "AnswerTransfer.h"
#include "practice/Outcome.h"

#include <QString>

#include <vector>

namespace calculator {

// What one box of a question accepts, as the exercise works it out.
struct BoxAnswer {
    QString rounded;          // worked from the amount rounded to one decimal
    QString exact;            // worked from the amount unrounded; either is right
    QString fromShown = {};   // worked straight from the given value as the screen shows it
    int maxLength = 0;        // the longest text a transfer may write into the box
    bool wholeNumber = false; // takes an entry without a point as it stands (a power of ten)
};

// One answer box: its state, what it shows and what it accepts.
struct AnswerBox {
    AnswerState state = AnswerState::Open;
    QString text; // the given value, or the learner's entry
    BoxAnswer answer;

    bool given() const { return state == AnswerState::Given; }
    bool correct() const { return state == AnswerState::Correct; }
};

// The answer boxes of one question on a screen worked with the calculator
// (モル, 反応量): the learner chooses a box, transfers the calculator's entry
// into it or empties it, and judges every filled box; the question is
// complete once every box is given or correct. Boxes are numbered 1..count;
// the exercise says how many its question has and what each accepts.
//
// The chosen box is never a correct one: choosing refuses given and correct
// boxes, and judging, the only step that makes a box correct, drops the
// choice first. So transfer and delete need not look at the box's state.
class AnswerBoxes {
public:
    // capacity: the most boxes a question of the exercise has.
    explicit AnswerBoxes(int capacity);

    // A new question of boxes 1..count: every box open and empty, none
    // chosen, answering. Boxes above count stay empty and cannot be chosen.
    void start(int count);
    // What box b of the question accepts; a given box shows its rounded
    // answer and takes no entry.
    void pose(int b, const BoxAnswer& answer, bool given);

    // A click on box b: it becomes the chosen one, and the box chosen before
    // turns open again, keeping its entry. Given and correct boxes, and
    // numbers that are no box of the question, are not chosen.
    practice::Outcome select(int b);
    // 解答転送: the calculator's entry into the chosen box, brought to the
    // box's number form; refused when longer than the box admits.
    TransferOutcome enterValue(const QString& entry);
    // 数値削除: the chosen box is emptied and stays chosen.
    practice::Outcome deleteEntry();
    // 解答判定: every filled box not yet correct turns correct or wrong;
    // empty ones turn open. The choice is dropped.
    practice::Outcome judge();

    practice::Phase phase() const { return phase_; }
    bool isComplete() const { return phase_ == practice::Phase::Complete; }
    // The boxes of the question: 1..count.
    int count() const { return count_; }
    // Whether b is a box of the question, 1..count.
    bool exists(int b) const { return b >= 1 && b <= count_; }
    // Box b, 1..capacity; anything else is a fault of the caller.
    const AnswerBox& box(int b) const;
    // The chosen box, 0 for none.
    int selected() const { return selected_; }

private:
    std::size_t index(int b) const;
    AnswerBox& at(int b);

    std::vector<AnswerBox> boxes_; // boxes 1..capacity; slot 0 unused
    int count_ = 0;                // boxes of the current question
    int selected_ = 0;
    practice::Phase phase_ = practice::Phase::Answering;
};

} // namespace calculator
