#pragma once

#include "AtomTable.h"
#include "CoefficientData.h"
#include "practice/Outcome.h"

#include <array>
#include <vector>

namespace util {
class Clock;
class RandomSource;
class RecentMemory;
} // namespace util

namespace coefficient {

// The picture a coefficient box shows.
enum class BoxFace {
    Empty,         // no digit, not selected
    EmptySelected, // no digit, selected
    Digit,         // holds its digit, not selected
    DigitSelected, // holds its digit, selected by a click
    DigitEntered,  // its digit was just written; still selected
    Correct,       // judged correct: locked until the next problem
    Wrong,         // judged wrong: stays open
};

// One coefficient box: its digit and the face it shows, from which all else
// follows.
struct CoefficientBox {
    int coefficient = 0; // 0 = empty, else the digit 1..8
    BoxFace face = BoxFace::Empty;

    // Judged correct: locked until the next problem.
    bool correct() const { return face == BoxFace::Correct; }
};

// The rules of the coefficient exercise 係数: problems drawn past the
// program-wide window of recent ones, boxes selected and filled from the
// digit pad, a coefficient deleted, the judgement, the atom-count table and
// the next problem. No widget: the screen calls one method per learner action,
// applies the outcome and draws the boxes and the table from the state.
class CoefficientPractice {
public:
    static constexpr int maxBoxes = CoefficientData::maxBoxes;

    // recent: the program-wide memory of drawn problems, which outlives this object.
    CoefficientPractice(CoefficientData data, util::RecentMemory& recent, const util::Clock& clock,
                        util::RandomSource& random);

    // Clears the boxes and draws a problem not among the recent ones; the load step.
    practice::Outcome start();
    // 次: the next problem, once every box is correct.
    practice::Outcome next();
    // A click on box j, 1..6.
    practice::Outcome select(int j);
    // A click on digit d of the pad, 1..8.
    practice::Outcome enterDigit(int d);
    // 係数削除.
    practice::Outcome deleteEntry();
    // 解答判定.
    practice::Outcome judge();
    // 原子数表示 and 原子数消去.
    practice::Outcome showAtomCounts();
    practice::Outcome hideAtomCounts();

    // The drawn problem's number in the data, 1..problemCount.
    int questionIndex() const { return questionIndex_; }
    const Problem& problem() const { return data_.problem(questionIndex_); }
    int boxCount() const { return problem().boxCount(); }
    // Heading number "第 n 問": 1 for the first problem of this visit.
    int questionNumber() const { return questionNumber_; }
    const CoefficientBox& box(int j) const;
    int selectedBox() const { return selectedBox_; }
    practice::Phase phase() const { return phase_; }
    bool isComplete() const { return phase_ == practice::Phase::Complete; }
    bool countsShown() const { return countsShown_; }
    // The table's element rows, and their totals for the boxes as they stand.
    const QStringList& tableRows() const { return tableRows_; }
    std::vector<AtomRow> totals() const;

private:
    CoefficientBox& boxAt(int j) { return boxes_[static_cast<std::size_t>(j)]; }
    // The face a box shows when it is not selected.
    static BoxFace restingFace(const CoefficientBox& b);

    CoefficientData data_;
    util::RecentMemory& recent_;
    const util::Clock& clock_;
    util::RandomSource& random_;

    int questionIndex_ = 0;
    int questionNumber_ = 0;
    std::array<CoefficientBox, maxBoxes + 1> boxes_{};   // boxes 1..6; 0 stays empty
    int selectedBox_ = 0;                                // 0 for none
    practice::Phase phase_ = practice::Phase::Answering; // Complete once every box is correct
    bool countsShown_ = false;
    QStringList tableRows_;
};

} // namespace coefficient
