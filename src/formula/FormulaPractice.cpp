/*
 * Runs the formula exercise's rules without any widget. start draws ten ion pairs through the
 * shared recent memory and gives each row its name and correct code. The three edits go through
 * edit to the one Selected row. An answer is a string of two-character glyph codes whose widths
 * advance nextCell. judge compares each unlocked row with its correct code, and phase derives
 * completion from the row states.
 */
#include "FormulaPractice.h"

#include "Compound.h"
#include "FormulaPaths.h"
#include "practice/QuestionDraw.h"
#include "util/DataError.h"
#include "util/RecentMemory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace formula {

using util::Clock;
using util::RandomSource;
using util::RecentMemory;

using practice::Outcome;
using practice::outcomeOf;
using practice::Phase;

namespace {
const QString chooseRowFirst = QStringLiteral("解答欄を選択した後、元素記号をクリックして下さい");
const QString chooseRowBeforeDeleting = QStringLiteral("解答欄を選択した後、実行して下さい");

} // namespace

FormulaPractice::FormulaPractice(FormulaData data, RecentMemory& recent, const Clock& clock,
                                 RandomSource& random)
    : data_(std::move(data)), recent_(recent), clock_(clock), random_(random) {
    // The memory blocks the latest `window` pairs asked: with no more pairs
    // than that, a draw would find none free and never end.
    if (data_.pairCount() <= recent_.window())
        throw util::DataError(
            paths::exclusions(), 0,
            QStringLiteral("出題できる組み合わせが %1 個しかありません（%2 個以上必要です）")
                .arg(data_.pairCount())
                .arg(recent_.window() + 1));
}

// Row 0 passes as well as 1..rowCount: it is the slot selectedRow returns for none, so
// row(selectedRow()) stays valid. Any other value, such as -1 or 11, throws.
int FormulaPractice::checkedRow(int r) {
    if (r < 0 || r > rowCount)
        throw std::out_of_range("formula row out of range");
    return r;
}

Phase FormulaPractice::phase() const {
    // Starting at begin() + 1 keeps the unused row 0, which is always Clear, from blocking
    // completion.
    const bool allCorrect = std::all_of(rows_.begin() + 1, rows_.end(), [](const FormulaRow& row) {
        return row.state == RowState::Correct;
    });
    return allCorrect ? Phase::Complete : Phase::Answering;
}

int FormulaPractice::selectedRow() const {
    for (int r = 1; r <= rowCount; ++r)
        if (row(r).state == RowState::Selected)
            return r;
    return 0;
}

Outcome FormulaPractice::start() {
    for (int r = 1; r <= rowCount; ++r) {
        // The filter skips pairs the memory still holds. accept records each draw at once, so the
        // filter already sees it for the rows drawn after it.
        const int n = practice::drawQuestion(data_.pairCount(), clock_, random_,
                                             [this](int k) { return !recent_.inUse(k); });
        recent_.accept(n);
        const IonPair pair = data_.pair(n);
        pairs_[static_cast<std::size_t>(r)] = pair;
        FormulaRow& row = rowAt(r);
        row = FormulaRow();
        row.name = compoundName(data_, pair);
        row.correctCode = buildCorrectCode(data_, pair);
    }
    Outcome result = outcomeOf(phase());
    result.newQuestion = true;
    return result;
}

Outcome FormulaPractice::next() {
    if (!isComplete())
        return outcomeOf(phase());
    return start();
}

Outcome FormulaPractice::select(int r) {
    FormulaRow& chosen = rowAt(checkedRow(r));
    // Row 0 selects nothing, and a Correct row is locked, so clicking it keeps the current
    // selection.
    if (r == 0 || chosen.state == RowState::Correct)
        return outcomeOf(phase());
    // The row chosen before loses its fill, whatever mark it had before.
    if (const int before = selectedRow(); before != 0)
        rowAt(before).state = RowState::Clear;
    chosen.state = RowState::Selected;
    return outcomeOf(phase());
}

Outcome FormulaPractice::edit(const QString& noRowBanner,
                              const std::function<void(FormulaRow&)>& change) {
    if (isComplete())
        return outcomeOf(phase());
    const int r = selectedRow();
    // With no row Selected, change never runs and the caller's banner asks the learner to pick a
    // row.
    if (r == 0)
        return outcomeOf(phase(), noRowBanner);
    change(rowAt(r));
    return outcomeOf(phase());
}

Outcome FormulaPractice::enterGlyph(int n) {
    return edit(chooseRowFirst, [&](FormulaRow& row) {
        const int width = data_.elementWidth(n);
        // nextCell may end at cellCount + 1, one past the last cell. From nextCell 10, a width-2
        // glyph reaches 12 and fits, but a width-3 glyph gives 13 and is refused.
        if (row.nextCell + width > cellCount + 1)
            return; // does not fit in the row: ignored without a word
        row.nextCell += width;
        row.answerCode += data_.elementCode(n);
    });
}

Outcome FormulaPractice::deleteEntry() {
    return edit(chooseRowBeforeDeleting, [&](FormulaRow& row) {
        if (row.nextCell <= 1)
            return;
        // A code is its glyph's number, which gives the width to take back.
        const int n = row.answerCode.right(2).toInt();
        row.nextCell -= data_.elementWidth(n);
        row.answerCode.chop(2);
    });
}

Outcome FormulaPractice::clearEntry() {
    return edit(chooseRowBeforeDeleting, [](FormulaRow& row) {
        row.nextCell = 1;
        row.answerCode.clear();
    });
}

Outcome FormulaPractice::judge() {
    if (isComplete())
        return outcomeOf(phase());
    Outcome result;
    for (int r = 1; r <= rowCount; ++r) {
        FormulaRow& row = rowAt(r);
        if (row.state == RowState::Correct)
            continue; // stays green, scored once
        if (row.answerCode.isEmpty()) {
            row.state = RowState::Black;
        } else if (row.answerCode != row.correctCode) {
            row.state = RowState::Wrong; // stays open with its glyphs
            result.showMark = true;
        } else {
            row.state = RowState::Correct;
            result.showMark = true;
            ++result.newlyCorrect;
        }
    }
    // Read after the loop, so the judgement that turns the last rows green already reports the set
    // complete.
    result.complete = isComplete();
    return result;
}

QString FormulaPractice::ionTableSubstance() const {
    // With nothing selected this reads row 0, which start and the edits never write, so its name
    // stays empty.
    return row(selectedRow()).name;
}

std::vector<PlacedGlyph> FormulaPractice::placedGlyphs(int r) const {
    const QString& code = row(r).answerCode;
    std::vector<PlacedGlyph> placed;
    int cell = 1;
    // Two characters per glyph. Each glyph starts where the previous width ended: widths 1, 2, 1
    // land in cells 1, 2 and 4.
    for (qsizetype i = 0; i + 1 < code.size(); i += 2) {
        const int n = code.mid(i, 2).toInt();
        placed.push_back({cell, n});
        cell += data_.elementWidth(n);
    }
    return placed;
}

} // namespace formula
