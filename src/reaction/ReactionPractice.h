#pragma once

#include "ReactionData.h"
#include "calculator/CalculatorPractice.h"

namespace util {
class Clock;
class RandomSource;
class RecentMemory;
} // namespace util

namespace reaction {

// A question: which reaction, and which row holds the given value.
struct ReactionQuestion {
    int reaction = 0;
    int kind = 0; // 1 moles, 2 volume, 3 mass
};

// The rules of the reaction exercise 反応量: a reaction's table of moles,
// volumes and masses with one given cell, questions drawn away from the
// recent ones, cells chosen and filled from the calculator, emptied and
// judged. It holds no widget: the screen calls one method per learner action,
// applies the outcome and draws the table from the state.
class ReactionPractice : public calculator::CalculatorPractice {
public:
    static constexpr int questionCount = ReactionData::reactionCount * 3;
    static constexpr int columnCount = ReactionData::maxSubstances; // one per substance
    static constexpr int rowCount = 3;                              // 1 moles, 2 volume, 3 mass
    static constexpr int cellCount = columnCount * rowCount;

    // Cells are numbered down each column: (column − 1) × 3 + row, 1..12,
    // so the cells of a question's n columns are 1..3n.
    static constexpr int cellIndex(int column, int row) { return (column - 1) * rowCount + row; }
    static constexpr int columnOf(int cell) { return (cell - 1) / rowCount + 1; }
    static constexpr int rowOf(int cell) { return cell - rowCount * (columnOf(cell) - 1); }

    // questions, reactions: the program-wide memories of asked questions and
    // reactions, which outlive this object.
    ReactionPractice(ReactionData data, util::RecentMemory& questions,
                     util::RecentMemory& reactions, const util::Clock& clock,
                     util::RandomSource& random);

    // Question q of the list, 1..39: reaction Int((q − 1) / 3) + 1, kind 1..3 in turn.
    static ReactionQuestion questionEntry(int q);

    // Clears the table and poses a question no recent one blocks. The cells
    // are the answer boxes; those of columns the reaction does not have are
    // no cells of the question.
    practice::Outcome start() override;

    // Cell c, 1..12; anything else is a fault of the caller.
    const calculator::AnswerBox& cell(int c) const { return boxes_.box(c); }
    bool cellUsed(int c) const { return boxes_.exists(c); }
    int questionIndex() const { return questionIndex_; }
    int currentReaction() const { return currentReaction_; }
    const ReactionEntry& currentEntry() const { return data_.reaction(currentReaction_); }
    int shownSubstanceCount() const { return currentEntry().substanceCount; }
    int questionNumber() const { return questionNumber_; }
    int selectedCell() const { return boxes_.selected(); }
    double unitAmount() const { return unitAmount_; }
    double unitAmountExact() const { return unitAmountExact_; }
    const ReactionData& data() const { return data_; }

private:
    void recordQuestion(int q, int r);
    void generateValues();

    ReactionData data_;
    util::RecentMemory& questions_;
    util::RecentMemory& reactions_;
    const util::Clock& clock_;
    util::RandomSource& random_;

    int questionIndex_ = 0;
    int currentReaction_ = 1;
    int questionNumber_ = 0; // questions shown since the screen was loaded
    double unitAmount_ = 0;
    double unitAmountExact_ = 0;
};

} // namespace reaction
