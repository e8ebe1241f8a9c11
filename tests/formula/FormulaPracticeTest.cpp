// The rules of the formula exercise: entering, deleting, selecting, judging
// and moving to the next set.
#include "formula/FormulaPractice.h"

#include "FormulaFixture.h"
#include "util/Clock.h"
#include "util/DataError.h"
#include "util/RecentMemory.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using formula::FormulaData;
using formula::FormulaPractice;
using formula::FormulaRow;
using formula::IonPair;
using formula::PlacedGlyph;
using formula::RowState;
using practice::Outcome;
using util::DataError;
using util::ManualClock;
using util::RecentMemory;

namespace {

using namespace formulaTest;

// Banner for entering a glyph with no row chosen; the next one answers deleting or clearing
// without a chosen row.
const QString chooseRowFirst = QStringLiteral("解答欄を選択した後、元素記号をクリックして下さい");
const QString chooseRowBeforeDeleting = QStringLiteral("解答欄を選択した後、実行して下さい");

// The set most tests work on, with each row's correct formula.
const std::pair<IonPair, const char*> standardSet[] = {
    {{1, 9}, "H2SO4"},  {{1, 7}, "CH3COOH"},    {{3, 2}, "NaCl"},        {{8, 1}, "Ca(OH)2"},
    {{12, 9}, "CuSO4"}, {{10, 9}, "Al2(SO4)3"}, {{8, 7}, "(CH3COO)2Ca"}, {{14, 1}, "Fe(OH)3"},
    {{6, 6}, "NH4NO3"}, {{6, 9}, "(NH4)2SO4"},
};

// Builds the practice on the fixture data and scripts the random draws, so that start() asks the
// pairs of standardSet in row order.
class FormulaPracticeTest : public ::testing::Test {
protected:
    FormulaPracticeTest() {
        // valueFor(n, count) is (n − 0.5) / count, the middle of the n-th of count equal slices of
        // [0, 1); pair 1 of 4 would be drawn by 0.125.
        std::vector<double> values;
        for (const auto& [pair, formula] : standardSet)
            values.push_back(valueFor(pairNumber(data, pair.cation, pair.anion), data.pairCount()));
        random.script(values);
        // start() runs only after every member exists, since members are initialised in
        // declaration order before the constructor body.
        practice.start();
    }

    // Selects the row and clicks the glyphs of a formula written as on paper.
    void enter(int row, const char* formula) {
        practice.select(row);
        const QString codes = codesOf(QString::fromUtf8(formula));
        for (qsizetype i = 0; i < codes.size(); i += 2)
            practice.enterGlyph(codes.mid(i, 2).toInt());
    }
    void enterAllCorrect() {
        for (int r = 1; r <= 10; ++r)
            enter(r, standardSet[r - 1].second);
    }

    // Members are declared in dependency order, so practice is built last, from data, recent,
    // clock and random.
    const FormulaData data = fixture();
    // The third argument is the memory's window, 101 here; the window cases below show that the
    // data must offer at least one pair more than this.
    RecentMemory recent{300, 150, 101};
    ManualClock clock;
    ScriptedRandom random;
    FormulaPractice practice{data, recent, clock, random};
};

// The first, third and seventh names match the pairs of standardSet, showing that the scripted
// values drew them in row order.
TEST_F(FormulaPracticeTest, StartsWithTheDrawnNamesAndEmptyRows) {
    EXPECT_EQ(practice.row(1).name, QStringLiteral("硫酸"));
    EXPECT_EQ(practice.row(3).name, QStringLiteral("塩化ナトリウム"));
    EXPECT_EQ(practice.row(7).name, QStringLiteral("酢酸カルシウム"));
    for (int r = 1; r <= 10; ++r) {
        EXPECT_TRUE(practice.row(r).answerCode.isEmpty());
        EXPECT_EQ(practice.row(r).nextCell, 1);
        EXPECT_EQ(practice.row(r).state, RowState::Clear);
    }
    // No row is chosen at the start, so selectedRow is 0.
    EXPECT_EQ(practice.selectedRow(), 0);
    EXPECT_FALSE(practice.isComplete());
}

// Glyph entry in one row. Widths: Na 2, O 1, H 1.
constexpr int Na = 17, O = 18, H = 11;
// Negative step values mark deletions, so they cannot clash with glyph numbers, which are
// positive.
constexpr int deleteOne = -1, clearAll = -2;

// One row's scripted entries, with the placed cells and next free cell the row must end with.
struct EntryCase {
    const char* name;
    std::vector<int> steps; // glyph numbers, deleteOne or clearAll
    int nextCell;
    std::vector<std::pair<int, int>> cells; // (cell, glyph) of the pictures shown
};

// Lets gtest print a case by its name.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

// repeated(O, 10, {Na}) gives ten 18s followed by one 17.
std::vector<int> repeated(int glyph, int times, std::vector<int> then = {}) {
    std::vector<int> steps(static_cast<std::size_t>(times), glyph);
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// Cells are spaced by the glyph width: cellsOf(Na, 5, 2) gives cells 1, 3, 5, 7 and 9, each
// holding glyph 17.
std::vector<std::pair<int, int>> cellsOf(int glyph, int count, int width) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < count; ++i)
        cells.push_back({1 + i * width, glyph});
    return cells;
}

class FormulaEntryTest : public FormulaPracticeTest,
                         public ::testing::WithParamInterface<EntryCase> {};

TEST_P(FormulaEntryTest, PlacesGlyphsByWidth) {
    const EntryCase& c = GetParam();
    // Row 4 is chosen first, so no step may answer with a banner.
    practice.select(4);
    for (int step : c.steps) {
        Outcome outcome = step == deleteOne  ? practice.deleteEntry()
                          : step == clearAll ? practice.clearEntry()
                                             : practice.enterGlyph(step);
        EXPECT_TRUE(outcome.banner.isEmpty());
    }
    const FormulaRow& row = practice.row(4);
    EXPECT_EQ(row.nextCell, c.nextCell);
    std::vector<std::pair<int, int>> shown;
    QString code;
    // The code rebuilt from the pictures, two zero-padded digits per glyph, must equal answerCode,
    // so the row's code holds exactly the placed glyphs in order.
    for (const PlacedGlyph& g : practice.placedGlyphs(4)) {
        shown.push_back({g.cell, g.glyph});
        code += QString::number(g.glyph).rightJustified(2, u'0');
    }
    EXPECT_EQ(shown, c.cells);
    EXPECT_EQ(row.answerCode, code);
}

// nextCell starts at 1 and moves 1 for a narrow glyph and 2 for a wide one, across 11 cells. Ten O
// leave nextCell at 11, where Na would need cells 11 and 12, so Na is dropped. Five Na fill cells
// 1 to 10 and leave 11, so a sixth is dropped, while deleting one frees cells 9 and 10 for
// another. Eleven O reach 12, and anything after them is ignored.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FormulaEntryTest,
    ::testing::Values(
        EntryCase{"wideThenNarrow", {Na, O}, 4, {{1, Na}, {3, O}}},
        EntryCase{"deleteTakesBackEachWidth", {Na, O, deleteOne}, 3, {{1, Na}}},
        EntryCase{"deleteDownToEmpty", {Na, O, deleteOne, deleteOne}, 1, {}},
        EntryCase{"deleteOnEmptyRowDoesNothing", {deleteOne, deleteOne}, 1, {}},
        EntryCase{"narrowInTheEleventhCell", repeated(O, 11), 12, cellsOf(O, 11, 1)},
        EntryCase{"wideDoesNotFitTheEleventhCell", repeated(O, 10, {Na}), 11, cellsOf(O, 10, 1)},
        EntryCase{"fullRowIgnoresEverything", repeated(O, 11, {O, H, Na}), 12, cellsOf(O, 11, 1)},
        EntryCase{"wideGlyphsStopAtTenCells", repeated(Na, 6), 11, cellsOf(Na, 5, 2)},
        EntryCase{"deleteAtTheLimitFreesRoom", repeated(Na, 5, {deleteOne, Na}), 11,
                  cellsOf(Na, 5, 2)},
        EntryCase{"clearThenStartAgain", {Na, O, clearAll, H}, 2, {{1, H}}},
        EntryCase{"clearOnEmptyRow", {clearAll}, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormulaPracticeTest, WithoutAChosenRowOnlyTheBannerAnswers) {
    // Entering with no chosen row asks for a row first, deleting and clearing ask for a row before
    // acting, and no row changes.
    EXPECT_EQ(practice.enterGlyph(Na).banner, chooseRowFirst);
    EXPECT_EQ(practice.deleteEntry().banner, chooseRowBeforeDeleting);
    EXPECT_EQ(practice.clearEntry().banner, chooseRowBeforeDeleting);
    for (int r = 1; r <= 10; ++r)
        EXPECT_TRUE(practice.row(r).answerCode.isEmpty());
    // Judging takes the choice away again.
    enter(2, "CH3");
    // Judging leaves no row chosen, while row 2 keeps its glyphs.
    practice.judge();
    EXPECT_EQ(practice.enterGlyph(O).banner, chooseRowFirst);
    EXPECT_EQ(practice.row(2).answerCode, codesOf(QStringLiteral("CH3")));
}

TEST_F(FormulaPracticeTest, ChoosingARowMovesTheShade) {
    enter(1, "SO4H2");
    enter(2, "HCH3COO");
    // Both rows hold the right glyphs in a wrong order, so both are judged wrong.
    practice.judge();
    ASSERT_EQ(practice.row(1).state, RowState::Wrong);
    ASSERT_EQ(practice.row(2).state, RowState::Wrong);

    // A chosen row shows Selected even after it was judged Wrong.
    practice.select(1);
    EXPECT_EQ(practice.row(1).state, RowState::Selected);
    practice.select(3);
    // The red mark of row 1 went with the shade; row 2 keeps its own.
    EXPECT_EQ(practice.row(1).state, RowState::Clear);
    EXPECT_EQ(practice.row(2).state, RowState::Wrong);
    EXPECT_EQ(practice.selectedRow(), 3);
    EXPECT_EQ(practice.row(3).state, RowState::Selected);
    // A wrong row keeps its glyphs and can be edited.
    practice.select(1);
    // The wrong row is emptied and entered again, and judging then counts it as newly correct.
    practice.clearEntry();
    enter(1, "H2SO4");
    EXPECT_EQ(practice.judge().newlyCorrect, 1);
}

TEST_F(FormulaPracticeTest, ACorrectRowIsLockedAndScoresOnce) {
    enter(3, "NaCl");
    // Row 5 is chosen but still empty when judging runs.
    practice.select(5);
    Outcome first = practice.judge();
    EXPECT_EQ(first.newlyCorrect, 1);
    EXPECT_TRUE(first.showMark);
    EXPECT_EQ(practice.row(3).state, RowState::Correct);
    EXPECT_EQ(practice.selectedRow(), 0);
    for (int r = 1; r <= 10; ++r)
        EXPECT_NE(practice.row(r).state, RowState::Selected) << r; // no row shaded
    EXPECT_EQ(practice.row(5).state, RowState::Black);             // empty rows are filled black

    // Row 4 is chosen so that the ignored choice of row 3 can be seen to leave it chosen.
    practice.select(4);
    practice.select(3); // locked: the choice stays with row 4
    EXPECT_EQ(practice.selectedRow(), 4);
    EXPECT_EQ(practice.row(4).state, RowState::Selected);
    EXPECT_EQ(practice.row(3).state, RowState::Correct);

    // A second judge finds nothing newly correct, so the correct row counts only once.
    Outcome again = practice.judge();
    EXPECT_EQ(again.newlyCorrect, 0);
    EXPECT_FALSE(again.showMark); // nothing left to judge
    EXPECT_EQ(practice.row(3).state, RowState::Correct);
}

TEST_F(FormulaPracticeTest, JudgingEmptyRowsShowsNoLegend) {
    practice.select(6);
    // With every row empty, judging marks none of them correct or wrong and turns them all Black.
    Outcome outcome = practice.judge();
    EXPECT_FALSE(outcome.showMark);
    EXPECT_EQ(outcome.newlyCorrect, 0);
    EXPECT_EQ(practice.selectedRow(), 0);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(practice.row(r).state, RowState::Black);
}

TEST_F(FormulaPracticeTest, ThreeRightAndTwoWrong) {
    enter(1, "H2SO4");
    enter(3, "NaCl");
    enter(6, "Al2(SO4)3");
    enter(4, "CaOH2");
    enter(5, "Cu(SO4)");
    // Only rows 1, 3 and 6 are newly correct; rows 4 and 5 hold wrong forms, and the other rows
    // stay empty, so the set is not complete.
    Outcome outcome = practice.judge();
    EXPECT_EQ(outcome.newlyCorrect, 3);
    EXPECT_TRUE(outcome.showMark);
    EXPECT_EQ(practice.row(4).state, RowState::Wrong);
    EXPECT_EQ(practice.row(5).state, RowState::Wrong);
    EXPECT_FALSE(practice.isComplete());
}

TEST_F(FormulaPracticeTest, ACompleteSetWaitsForNext) {
    // Next before a complete set gives no banner and draws nothing.
    EXPECT_TRUE(practice.next().banner.isEmpty());
    EXPECT_EQ(practice.row(1).name, QStringLiteral("硫酸")); // 次 does nothing before the end
    enterAllCorrect();
    // All ten right make the set complete.
    EXPECT_EQ(practice.judge().newlyCorrect, 10);
    ASSERT_TRUE(practice.isComplete());

    // Everything but 次 is still; not even the banner answers.
    practice.select(2);
    EXPECT_EQ(practice.selectedRow(), 0);
    EXPECT_TRUE(practice.enterGlyph(O).banner.isEmpty());
    EXPECT_TRUE(practice.deleteEntry().banner.isEmpty());
    EXPECT_TRUE(practice.clearEntry().banner.isEmpty());
    const Outcome judged = practice.judge();
    EXPECT_FALSE(judged.showMark);
    EXPECT_EQ(judged.newlyCorrect, 0);

    std::vector<double> lithiumSalts; // pairs 11..20, none of them asked yet
    for (int n = 11; n <= 20; ++n)
        lithiumSalts.push_back(valueFor(n, data.pairCount()));
    random.script(lithiumSalts);
    // Next then draws pairs 11 to 20 in row order, reports a new question and resets every row to
    // Clear, empty, with cell 1 next.
    EXPECT_TRUE(practice.next().newQuestion);
    EXPECT_FALSE(practice.isComplete());
    EXPECT_EQ(practice.row(1).name, QStringLiteral("水酸化リチウム"));
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(practice.row(r).state, RowState::Clear);
        EXPECT_TRUE(practice.row(r).answerCode.isEmpty());
        EXPECT_EQ(practice.row(r).nextCell, 1);
    }
}

TEST_F(FormulaPracticeTest, TheIonTableGetsTheChosenCompound) {
    // The ion table gets an empty name while no row is chosen, the chosen row's name while one is,
    // and an empty name again once judging clears the choice.
    EXPECT_EQ(practice.ionTableSubstance(), QString());
    practice.select(4);
    EXPECT_EQ(practice.ionTableSubstance(), QStringLiteral("水酸化カルシウム"));
    practice.judge();
    EXPECT_EQ(practice.ionTableSubstance(), QString());
}

// One row, the formula entered for it as written on paper, and whether judging should accept it.
struct JudgeCase {
    const char* name;
    int row;
    const char* entered;
    bool correct;
};

void PrintTo(const JudgeCase& c, std::ostream* os) {
    *os << c.name;
}

class FormulaJudgeTest : public FormulaPracticeTest,
                         public ::testing::WithParamInterface<JudgeCase> {};

// Rows are judged by the exact glyph order: "Cu(SO4)" adds codes 22 and 23 around SO4, so it
// differs from "CuSO4" and is wrong; a prefix such as "(NH4)2SO" is wrong too. Every case has an
// entry, so showMark is set.
TEST_P(FormulaJudgeTest, OnlyTheBuiltGlyphOrderIsCorrect) {
    const JudgeCase& c = GetParam();
    enter(c.row, c.entered);
    const Outcome outcome = practice.judge();
    EXPECT_EQ(practice.row(c.row).state, c.correct ? RowState::Correct : RowState::Wrong);
    EXPECT_EQ(outcome.newlyCorrect, c.correct ? 1 : 0);
    EXPECT_TRUE(outcome.showMark);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaJudgeTest,
    ::testing::Values(JudgeCase{"sulfuricAcid", 1, "H2SO4", true},
                      JudgeCase{"sulfuricAcidAnionFirst", 1, "SO4H2", false},
                      JudgeCase{"aceticAcid", 2, "CH3COOH", true},
                      JudgeCase{"aceticAcidHydrogenFirst", 2, "HCH3COO", false},
                      JudgeCase{"sodiumChloride", 3, "NaCl", true},
                      JudgeCase{"sodiumChlorideReversed", 3, "ClNa", false},
                      JudgeCase{"calciumHydroxide", 4, "Ca(OH)2", true},
                      JudgeCase{"calciumHydroxideWithoutParentheses", 4, "CaOH2", false},
                      JudgeCase{"copperSulfate", 5, "CuSO4", true},
                      JudgeCase{"copperSulfateWithParentheses", 5, "Cu(SO4)", false},
                      JudgeCase{"aluminiumSulfate", 6, "Al2(SO4)3", true},
                      JudgeCase{"calciumAcetate", 7, "(CH3COO)2Ca", true},
                      JudgeCase{"calciumAcetateCationFirst", 7, "Ca(CH3COO)2", false},
                      JudgeCase{"ironHydroxideIonGlyphsSwapped", 8, "Fe(HO)3", false},
                      JudgeCase{"ammoniumNitrate", 9, "NH4NO3", true},
                      JudgeCase{"ammoniumNitrateWithParentheses", 9, "(NH4)(NO3)", false},
                      JudgeCase{"ammoniumSulfate", 10, "(NH4)2SO4", true},
                      JudgeCase{"onlyBegun", 10, "(NH4)2SO", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The memory blocks its window of latest pairs; the data must offer more, or
// a draw could never end.
struct WindowCase {
    // The memory's window, the askable pairs the data leaves, and the expected error text.
    const char* name;
    int pairs;
    int window;
    const char* problem; // nullptr: accepted
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class FormulaWindowTest : public ::testing::TestWithParam<WindowCase> {};

// The constructor rejects data whose askable pairs do not exceed the window: 101 pairs with a
// window of 101 fail, naming 102 as needed, while 102 pairs pass.
TEST_P(FormulaWindowTest, TheDataOffersMorePairsThanTheMemoryBlocks) {
    const WindowCase& c = GetParam();
    RecentMemory recent(300, 150, c.window);
    ManualClock clock;
    ScriptedRandom random;
    try {
        // The practice is built inside the try, so a DataError from the constructor lands in the
        // catch.
        const FormulaPractice practice(fixture(exclusionsLeaving(c.pairs)), recent, clock, random);
        // Reaching this line means the data was accepted.
        EXPECT_EQ(c.problem, nullptr) << "accepted";
    } catch (const DataError& e) {
        // If a case meant to be accepted throws, ASSERT_NE stops it and prints the problem text.
        ASSERT_NE(c.problem, nullptr) << e.problem().toStdString();
        EXPECT_EQ(e.file(), QStringLiteral("\\化学式\\データ\\除外.dat"));
        EXPECT_EQ(e.line(), 0);
        EXPECT_EQ(e.problem(), QString::fromUtf8(c.problem));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FormulaWindowTest,
    ::testing::Values(
        WindowCase{"fewerThanTheWindow", 60, 101,
                   "出題できる組み合わせが 60 個しかありません（102 個以上必要です）"},
        WindowCase{"asManyAsTheWindow", 101, 101,
                   "出題できる組み合わせが 101 個しかありません（102 個以上必要です）"},
        WindowCase{"oneMoreThanTheWindow", 102, 101, nullptr},
        WindowCase{"asManyAsASmallerWindow", 33, 33,
                   "出題できる組み合わせが 33 個しかありません（34 個以上必要です）"},
        WindowCase{"oneMoreThanASmallerWindow", 34, 33, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
