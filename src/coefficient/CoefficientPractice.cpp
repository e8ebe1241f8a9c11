/*
 * Runs the rules of the coefficient exercise for the screen. start draws a problem that the shared
 * recent memory does not hold, clears the boxes and builds the atom table's rows. select,
 * enterDigit and deleteEntry then edit one box at a time through selectedBox_, and judge scores
 * every box of the problem. Each action returns an Outcome built from phase_, sometimes with a
 * prompt, and the screen redraws from the state afterwards. Boxes are numbered from 1, so slot 0
 * of boxes_ is never used, and next only acts once judge has set the phase to Complete.
 */
#include "CoefficientPractice.h"

#include "practice/QuestionDraw.h"
#include "util/RecentMemory.h"

#include <limits>
#include <stdexcept>

namespace coefficient {

using practice::Outcome;
using practice::outcomeOf;
using practice::Phase;
using util::Clock;
using util::RandomSource;
using util::RecentMemory;

namespace {
// The prompt enterDigit returns when a digit is clicked with no box selected.
const QString chooseBoxFirst = QStringLiteral("係数欄を選択した後、数字をクリックして下さい");
// The prompt deleteEntry returns when no box is selected.
const QString chooseBoxBeforeDeleting = QStringLiteral("係数欄を選択した後、実行して下さい");
} // namespace

CoefficientPractice::CoefficientPractice(CoefficientData data, RecentMemory& recent,
                                         const Clock& clock, RandomSource& random)
    : data_(std::move(data)), recent_(recent), clock_(clock), random_(random) {}

// j is checked against maxBoxes, not boxCount(), so a box past the current problem's count can
// still be read; start leaves such boxes empty.
const CoefficientBox& CoefficientPractice::box(int j) const {
    if (j < 1 || j > maxBoxes)
        throw std::out_of_range("coefficient box out of range");
    return boxes_[static_cast<std::size_t>(j)];
}

// Used when the selection moves off a box: a box holding a digit shows Digit, an empty one shows
// Empty.
BoxFace CoefficientPractice::restingFace(const CoefficientBox& b) {
    return b.coefficient == 0 ? BoxFace::Empty : BoxFace::Digit;
}

Outcome CoefficientPractice::start() {
    boxes_ = {};
    selectedBox_ = 0;
    phase_ = Phase::Answering;
    countsShown_ = false;
    // The filter passed to drawQuestion rejects every index the recent memory reports as in use.
    questionIndex_ = practice::drawQuestion(CoefficientData::problemCount, clock_, random_,
                                            [this](int n) { return !recent_.inUse(n); });
    // Recording the drawn index here is what makes later draws skip it.
    recent_.accept(questionIndex_);
    // Counted as an int, far past any visit; it cannot wrap.
    if (questionNumber_ < std::numeric_limits<int>::max())
        ++questionNumber_;
    // The element rows depend only on the problem, so they are built once per problem; totals() is
    // recomputed on each call.
    tableRows_ = tableElements(problem());
    Outcome result = outcomeOf(phase_);
    // newQuestion tells the screen that the problem itself changed, not just a box.
    result.newQuestion = true;
    return result;
}

Outcome CoefficientPractice::next() {
    // While any box is still unanswered, a click on next leaves everything as it is.
    if (!isComplete())
        return outcomeOf(phase_);
    return start();
}

Outcome CoefficientPractice::select(int j) {
    // A j past the current problem, such as 5 when it has 4 boxes, is ignored, and so is a box
    // already judged correct.
    if (j < 1 || j > boxCount())
        return outcomeOf(phase_);
    CoefficientBox& chosen = boxAt(j);
    if (chosen.correct())
        return outcomeOf(phase_);
    const int previous = selectedBox_;
    selectedBox_ = j;
    chosen.face = chosen.coefficient == 0 ? BoxFace::EmptySelected : BoxFace::DigitSelected;
    // Moving the selection from box 2 (digit 3) to an empty box 4 gives box 4 the face
    // EmptySelected and box 2 the face Digit again. Clicking the same box twice keeps it selected.
    if (previous != 0 && previous != j && !boxAt(previous).correct())
        boxAt(previous).face = restingFace(boxAt(previous));
    return outcomeOf(phase_);
}

Outcome CoefficientPractice::enterDigit(int d) {
    // A digit outside 1..maxCoefficient is dropped silently. A new digit overwrites the old one,
    // and the box stays selected.
    if (d < 1 || d > CoefficientData::maxCoefficient)
        return outcomeOf(phase_);
    if (selectedBox_ == 0)
        return outcomeOf(phase_, chooseBoxFirst);
    CoefficientBox& b = boxAt(selectedBox_);
    if (b.correct())
        return outcomeOf(phase_);
    b.coefficient = d;
    b.face = BoxFace::DigitEntered;
    return outcomeOf(phase_);
}

Outcome CoefficientPractice::deleteEntry() {
    if (isComplete())
        return outcomeOf(phase_);
    if (selectedBox_ == 0)
        return outcomeOf(phase_, chooseBoxBeforeDeleting);
    CoefficientBox& b = boxAt(selectedBox_);
    // Deleting from an empty box or a correct one changes nothing; otherwise the box empties but
    // keeps its selection.
    if (b.correct() || b.coefficient == 0)
        return outcomeOf(phase_);
    b.coefficient = 0;
    b.face = BoxFace::EmptySelected;
    return outcomeOf(phase_);
}

Outcome CoefficientPractice::judge() {
    if (isComplete())
        return outcomeOf(phase_);
    Outcome result;
    bool wrong = false;
    // The selection is cleared first, so no box stays highlighted after judging.
    selectedBox_ = 0;
    const Problem& p = problem();
    // With correct digits {2,1,2} and entries {2,0,3}, box 1 becomes Correct (newlyCorrect 1), box
    // 2 Empty and box 3 Wrong, and the phase stays Answering. On the next judge box 1 is skipped,
    // so it is never counted twice. An empty box alone does not set showMark.
    for (int j = 1; j <= boxCount(); ++j) {
        CoefficientBox& b = boxAt(j);
        if (b.coefficient == 0) {
            b.face = BoxFace::Empty; // an empty box is never correct
            wrong = true;
        } else if (b.correct()) {
            continue; // keeps its face, scored once
        } else if (b.coefficient == p.correct[static_cast<std::size_t>(j - 1)]) {
            b.face = BoxFace::Correct;
            ++result.newlyCorrect;
            result.showMark = true;
        } else {
            b.face = BoxFace::Wrong;
            wrong = true;
            result.showMark = true;
        }
    }
    // The phase becomes Complete only when no box is empty or wrong.
    phase_ = wrong ? Phase::Answering : Phase::Complete;
    result.complete = isComplete();
    return result;
}

Outcome CoefficientPractice::showAtomCounts() {
    // Only the flag changes; the screen draws or hides the table from countsShown().
    countsShown_ = true;
    return outcomeOf(phase_);
}

Outcome CoefficientPractice::hideAtomCounts() {
    countsShown_ = false;
    return outcomeOf(phase_);
}

std::vector<AtomRow> CoefficientPractice::totals() const {
    // Empty boxes pass 0, in box order 1..boxCount().
    std::vector<int> coefficients;
    for (int j = 1; j <= boxCount(); ++j)
        coefficients.push_back(box(j).coefficient);
    return atomTotals(problem(), coefficients);
}

} // namespace coefficient
