#pragma once

#include "FormulaData.h"
#include "practice/Outcome.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace util {
class Clock;
class RandomSource;
class RecentMemory;
} // namespace util

namespace formula {

// Where an answer row stands; its rectangle's look follows from it.
enum class RowState {
    Clear,    // no fill: not yet judged, or the choice moved on
    Black,    // judged while empty
    Selected, // the row glyphs go to; at most one row at a time
    Correct,  // judged correct: locked and scored, until the next set
    Wrong,    // judged wrong: open, with its glyphs
};

// One answer row: the compound asked, its correct formula and the learner's.
struct FormulaRow {
    QString name;        // the compound's name, shown in the row
    QString correctCode; // the correct formula as glyph codes
    QString answerCode;  // the learner's formula as glyph codes
    int nextCell = 1;    // first free glyph cell, 1..cellCount + 1
    RowState state = RowState::Clear;
};

// A glyph of a row's formula and the first cell its picture covers.
struct PlacedGlyph {
    int cell;
    int glyph;
};

// The rules of the formula exercise 化学式: sets of ten compounds drawn from
// the askable ion pairs, the answer rows filled glyph by glyph, the judgement
// and the next set. It holds no widget: the screen calls one method per
// learner action, applies the outcome and draws the rows from the state.
class FormulaPractice {
public:
    static constexpr int rowCount = 10;
    // Glyph cells of a row: the longest formula asked, (CH3COO)2Ca, fills them.
    static constexpr int cellCount = 11;

    // recent: the program-wide memory of asked pairs, which outlives this
    // object. Throws DataError naming 除外.dat when the data offers no more
    // pairs than the memory keeps blocked: a draw could then never end.
    FormulaPractice(FormulaData data, util::RecentMemory& recent, const util::Clock& clock,
                    util::RandomSource& random);

    // Empties the rows and draws ten new compounds; the load step.
    practice::Outcome start();
    // 次: the next set, once every row is correct.
    practice::Outcome next();
    // A click on row r's area, 1..10: it becomes the row that glyphs go to.
    practice::Outcome select(int r);
    // A click on palette entry n, 1..26: glyph n is appended to the selected row.
    practice::Outcome enterGlyph(int n);
    // 一字削除: the selected row's last glyph goes.
    practice::Outcome deleteEntry();
    // 全式削除: the selected row's whole formula goes.
    practice::Outcome clearEntry();
    // 解答判定: every row that is not yet correct is judged.
    practice::Outcome judge();

    // Complete once every row of the set is correct.
    practice::Phase phase() const;
    bool isComplete() const { return phase() == practice::Phase::Complete; }

    // The name handed to the ion table: the selected row's compound, or empty.
    QString ionTableSubstance() const;

    const FormulaRow& row(int r) const { return rows_.at(static_cast<std::size_t>(checkedRow(r))); }
    // Row r's glyphs in the cells their pictures start in.
    std::vector<PlacedGlyph> placedGlyphs(int r) const;
    // The row in state Selected, 0 for none.
    int selectedRow() const;
    // The pair asked in row r, for tests.
    IonPair pairOfRow(int r) const { return pairs_.at(static_cast<std::size_t>(checkedRow(r))); }
    const FormulaData& data() const { return data_; }

private:
    static int checkedRow(int r);
    FormulaRow& rowAt(int r) { return rows_[static_cast<std::size_t>(r)]; }
    // An edit of the selected row: nothing once the set is complete, and only
    // the banner noRowBanner while no row is selected.
    practice::Outcome edit(const QString& noRowBanner,
                           const std::function<void(FormulaRow&)>& change);

    FormulaData data_;
    util::RecentMemory& recent_;
    const util::Clock& clock_;
    util::RandomSource& random_;

    std::array<FormulaRow, rowCount + 1> rows_; // rows 1..10; row 0 stays empty
    std::array<IonPair, rowCount + 1> pairs_{};
};

} // namespace formula
