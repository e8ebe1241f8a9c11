/*
 * Keeps the answer boxes of one question in a vector indexed directly by box number. start resets
 * every slot and must come before pose, which requires the box to exist. select, enterValue and
 * deleteEntry act on the chosen box. judge checks each filled box with accepts and completes once
 * no box is open or wrong.
 */
#include "AnswerBoxes.h"

#include "util/NumberFormat.h"

#include <stdexcept>

namespace calculator {

using practice::Outcome;
using practice::outcomeOf;
using practice::Phase;

namespace {
const QString chooseBoxFirst = QStringLiteral("解答欄を選択した後、実行して下さい");
const QString tooManyDigits = QStringLiteral("解答の桁数が大きすぎます");

// Right when the text equals any of the answers, by value or as text.
bool accepts(const BoxAnswer& answer, const QString& text) {
    const double v = util::numberValue(text);
    // Empty answers are skipped, so an unset fromShown matches nothing; text equality still
    // accepts an entry written exactly as an answer.
    for (const QString* a : {&answer.rounded, &answer.exact, &answer.fromShown})
        if (!a->isEmpty() && (util::numberValue(*a) == v || text == *a))
            return true;
    return false;
}
} // namespace

// One slot more than capacity so box b lives at index b: capacity 3 gives four slots, for boxes 1
// to 3.
AnswerBoxes::AnswerBoxes(int capacity) : boxes_(static_cast<std::size_t>(capacity) + 1) {}

std::size_t AnswerBoxes::index(int b) const {
    if (b < 1 || static_cast<std::size_t>(b) >= boxes_.size())
        throw std::out_of_range("answer box out of range");
    return static_cast<std::size_t>(b);
}

const AnswerBox& AnswerBoxes::box(int b) const {
    return boxes_[index(b)];
}

AnswerBox& AnswerBoxes::at(int b) {
    return boxes_[index(b)];
}

void AnswerBoxes::start(int count) {
    // count may be 0 to capacity; with 0, judge finds no box and completes at once.
    if (count < 0 || static_cast<std::size_t>(count) >= boxes_.size())
        throw std::out_of_range("answer box count out of range");
    // Every slot is reset, including those above count, so nothing lingers from a larger earlier
    // question.
    for (AnswerBox& b : boxes_)
        b = AnswerBox();
    count_ = count;
    selected_ = 0;
    phase_ = Phase::Answering;
}

void AnswerBoxes::pose(int b, const BoxAnswer& answer, bool given) {
    if (!exists(b))
        throw std::out_of_range("answer box outside the question");
    AnswerBox& box = at(b);
    box.answer = answer;
    if (given) {
        box.state = AnswerState::Given;
        box.text = answer.rounded;
    }
}

Outcome AnswerBoxes::select(int b) {
    if (!exists(b) || at(b).given() || at(b).correct())
        return outcomeOf(phase_);
    if (selected_ != 0 && selected_ != b)
        at(selected_).state = AnswerState::Open; // its entry stays
    selected_ = b;
    at(b).state = AnswerState::Chosen;
    return outcomeOf(phase_);
}

TransferOutcome AnswerBoxes::enterValue(const QString& entry) {
    // The second member is false when no box can take the entry, and true once a box was chosen,
    // even if the entry was too long.
    if (isComplete())
        return {outcomeOf(phase_), false};
    if (selected_ == 0)
        return {outcomeOf(phase_, chooseBoxFirst), false};
    AnswerBox& target = at(selected_);
    const TransferResult t =
        transferAnswer(entry, target.answer.wholeNumber, target.answer.maxLength);
    // A too-long entry leaves the box's text as it was.
    if (t.tooLong)
        return {outcomeOf(phase_, tooManyDigits), true};
    target.text = t.text;
    return {outcomeOf(phase_), true};
}

Outcome AnswerBoxes::deleteEntry() {
    if (isComplete())
        return outcomeOf(phase_);
    if (selected_ == 0)
        return outcomeOf(phase_, chooseBoxFirst);
    at(selected_).text.clear();
    return outcomeOf(phase_);
}

Outcome AnswerBoxes::judge() {
    if (isComplete())
        return outcomeOf(phase_);
    Outcome result;
    bool open = false;
    selected_ = 0;
    for (int b = 1; b <= count_; ++b) {
        AnswerBox& box = at(b);
        if (box.given() || box.correct())
            continue;
        // An empty box keeps the question answering but does not ask for a mark.
        if (box.text.isEmpty()) {
            box.state = AnswerState::Open;
            open = true;
            continue;
        }
        result.showMark = true;
        if (accepts(box.answer, box.text)) {
            box.state = AnswerState::Correct;
            ++result.newlyCorrect;
        } else {
            box.state = AnswerState::Wrong;
            open = true;
        }
    }
    // Example: a given box, one box judged correct now and one empty box leave the question
    // answering, with newlyCorrect 1.
    phase_ = open ? Phase::Answering : Phase::Complete;
    result.complete = isComplete();
    return result;
}

} // namespace calculator
