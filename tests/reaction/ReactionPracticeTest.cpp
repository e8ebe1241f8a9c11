// The rules of the reaction exercise: the question list, the values of a
// question, choosing, transferring, deleting and judging cells.
#include "reaction/ReactionPractice.h"

#include "ReactionTestSupport.h"
#include "util/Clock.h"
#include "util/NumberFormat.h"
#include "util/RecentMemory.h"

#include <gtest/gtest.h>
#include <memory>

using calculator::AnswerBox;
using calculator::AnswerState;
using calculator::Calculator;
using practice::Outcome;
using reaction::ReactionPractice;

namespace {

using namespace reactionTest;

// Banners compared exactly. chooseFirst answers a transfer or delete with no chosen cell; tooLong
// answers an entry longer than the cell's limit.
const QString chooseFirst = QStringLiteral("解答欄を選択した後、実行して下さい");
const QString tooLong = QStringLiteral("解答の桁数が大きすぎます");

// Cells by column and row.
constexpr int cell(int column, int row) {
    // Three rows per column, numbered down each column: cell(2, 1) is 4 and cell(4, 3) is 12. Rows
    // are moles, volume, mass.
    return (column - 1) * 3 + row;
}

class ReactionPracticeTest : public ::testing::Test {
protected:
    // Poses question q of the fixture data with column `given` holding the
    // given value and amount r.
    void pose(int q, int given, int r) {
        // The substance count is needed before scripting, because the given column is drawn among
        // n columns.
        const int n =
            fixtureData().reaction(ReactionPractice::questionEntry(q).reaction).substanceCount;
        // start() takes the scripted values in this order: question, given column, amount.
        random.script({questionValue(q), columnValue(given, n), amountValue(r)});
        // Each case starts a fresh run, so no earlier case blocks the question.
        questions = util::RecentMemory(100, 50, 20);
        reactions = util::RecentMemory(30, 15, 11);
        practice =
            std::make_unique<ReactionPractice>(fixtureData(), questions, reactions, clock, random);
        // The question and its cells exist only after start().
        practice->start();
    }
    const AnswerBox& at(int c) const { return practice->cell(c); }
    // Chooses the cell and transfers what is typed on the calculator.
    Outcome enter(int c, const QString& typed) {
        practice->select(c);
        // The calculator is reset first, so every entry is typed from 0.
        calc.resetCalculator();
        typeOn(calc, typed);
        return transfer();
    }
    // 解答転送 as the screen does it: the rules answer, the calculator follows.
    Outcome transfer() {
        const calculator::TransferOutcome t = practice->enterValue(calc.entryText());
        // The rules decide whether the calculator is cleared. A refusal for a missing choice
        // leaves it untouched.
        if (t.resetCalculator)
            calc.resetCalculator();
        return t.outcome;
    }

    util::RecentMemory questions{100, 50, 20};
    util::RecentMemory reactions{30, 15, 11};
    util::ManualClock clock;
    ScriptedRandom random;
    Calculator calc;
    std::unique_ptr<ReactionPractice> practice;
};

// Questions run three per reaction: q gives reaction (q − 1) / 3 + 1 and kind (q − 1) % 3 + 1. For
// example, 20 gives reaction 7, kind 2, and 39 is the last, for reaction 13.
TEST(ReactionQuestionListTest, ThreeKindsPerReactionInOrder) {
    const struct {
        int q, reaction, kind;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 2, 1}, {20, 7, 2}, {38, 13, 2}, {39, 13, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReactionPractice::questionEntry(c.q).reaction, c.reaction) << c.q;
        EXPECT_EQ(ReactionPractice::questionEntry(c.q).kind, c.kind) << c.q;
    }
}

TEST_F(ReactionPracticeTest, TheGivenCellShowsItsValueInTheDrawnColumnAndRow) {
    // Amount 2 is 0.4 mol per coefficient. 2 H2O is 0.8 mol, and 0.8 × 22.4 = 17.92 is shown as
    // 17.9.
    pose(5, 1, 2); // reaction 2 (2 H2O → H4O2), kind 2: the volume of column 1
    EXPECT_EQ(practice->currentReaction(), 2);
    EXPECT_EQ(practice->shownSubstanceCount(), 2);
    // Counts questions in this run, starting at 1.
    EXPECT_EQ(practice->questionNumber(), 1);
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(practice->cellUsed(c), c <= 6) << c;
        EXPECT_EQ(at(c).given(), c == cell(1, 2)) << c;
    }
    EXPECT_EQ(at(cell(1, 2)).state, AnswerState::Given);
    EXPECT_EQ(at(cell(1, 2)).text, QStringLiteral("17.9"));
    EXPECT_EQ(at(cell(2, 1)).state, AnswerState::Open);
    EXPECT_TRUE(at(cell(2, 1)).text.isEmpty());
    // The amounts are drawn after a second re-seed from the clock.
    EXPECT_EQ(random.seeds.size(), 2u);
}

TEST_F(ReactionPracticeTest, EveryCellHoldsBothAnswersForEachAmount) {
    // Reaction 2: column 1 is 2 H2O (18), column 2 is H4O2 (36).
    const struct {
        int r;
        // Amount r is 0.2 × r mol per coefficient. For r = 9, rounded works from 1.8, giving 3.6
        // and 80.6. Exact works from 11/6, giving 3.7, 82.1 and 66.0.
        const char* rounded[6]; // moles, volume, mass of column 1, then column 2
        const char* exact[6];
    } cases[] = {
        {1, {"0.4", "9.0", "7.2", "0.2", "4.5", "7.2"}, {"0.4", "9.0", "7.2", "0.2", "4.5", "7.2"}},
        {2,
         {"0.8", "17.9", "14.4", "0.4", "9.0", "14.4"},
         {"0.8", "17.9", "14.4", "0.4", "9.0", "14.4"}},
        {5,
         {"2.0", "44.8", "36.0", "1.0", "22.4", "36.0"},
         {"2.0", "44.8", "36.0", "1.0", "22.4", "36.0"}},
        {8,
         {"3.2", "71.7", "57.6", "1.6", "35.8", "57.6"},
         {"3.2", "71.7", "57.6", "1.6", "35.8", "57.6"}},
        {9,
         {"3.6", "80.6", "64.8", "1.8", "40.3", "64.8"},
         {"3.7", "82.1", "66.0", "1.8", "41.1", "66.0"}},
    };
    for (const auto& c : cases) {
        // Question 4 is reaction 2, kind 1, with column 1 given, so the given moles cell is
        // skipped.
        pose(4, 1, c.r);
        for (int k = 0; k < 6; ++k) {
            const int i = k + 1; // cells 1..6 are column 1 rows 1..3, then column 2
            if (at(i).given())
                continue;
            EXPECT_EQ(at(i).answer.rounded, QString::fromLatin1(c.rounded[k]))
                << c.r << " cell " << i;
            EXPECT_EQ(at(i).answer.exact, QString::fromLatin1(c.exact[k])) << c.r << " cell " << i;
        }
    }
}

TEST_F(ReactionPracticeTest, TheLengthLimitAdmitsTheLongerOfTheTwoAnswers) {
    const struct {
        const char* name;
        int q, r, c;
        const char* rounded;
        const char* exact;
        int length;
    } cases[] = {
        {"same length", 1, 9, cell(1, 3), "79.2", "80.7", 4},
        {"exact is a digit longer", 7, 9, cell(1, 3), "99.0", "100.8", 5},
        {"below one", 1, 1, cell(1, 2), "4.5", "4.5", 3},
    };
    for (const auto& c : cases) {
        pose(c.q, 1, c.r);
        EXPECT_EQ(at(c.c).answer.rounded, QString::fromLatin1(c.rounded)) << c.name;
        EXPECT_EQ(at(c.c).answer.exact, QString::fromLatin1(c.exact)) << c.name;
        // maxLength is the longer of the two answers: 99.0 and 100.8 give 5.
        EXPECT_EQ(at(c.c).answer.maxLength, c.length) << c.name;
    }
    // Molar mass 55 at 11/6 mol: 100.8 goes in and is right.
    pose(7, 1, 9);
    EXPECT_TRUE(enter(cell(1, 3), QStringLiteral("100.8")).banner.isEmpty());
    EXPECT_EQ(at(cell(1, 3)).text, QStringLiteral("100.8"));
    practice->judge();
    EXPECT_TRUE(at(cell(1, 3)).correct());
}

TEST_F(ReactionPracticeTest, TransferCutsToOneDecimalAndRefusesTooManyDigits) {
    // The volume of 2 H2O at 0.4 mol per coefficient reads 17.9 (4 characters).
    const struct {
        const char* typed;
        const char* entry; // nullptr: refused as too long
        bool right;
    } cases[] = {
        {"17.92", "17.9", true},  {"17.94", "17.9", true},   {"17.85", "17.9", true},
        {"17.96", "18.0", false}, {"179.2", nullptr, false}, {"0.5", "0.5", false},
        {"0", "0.0", false},      {"-0.54", "-0.5", false},  {"-2", "-2.0", false},
        {"-2.5", "-2.5", false},  {"12", "12.0", false},
    };
    // Each case first enters 1.5, so a refused entry can be seen to leave the earlier text in
    // place.
    for (const auto& c : cases) {
        pose(4, 2, 2); // column 2's moles given; column 1's volume is open
        enter(cell(1, 2), QStringLiteral("1.5")); // an earlier entry
        const Outcome result = enter(cell(1, 2), QString::fromLatin1(c.typed));
        // The calculator is reset even when the entry is refused for its length.
        EXPECT_EQ(calc.entryText(), QStringLiteral("0")) << c.typed << ": calculator reset";
        if (!c.entry) {
            EXPECT_EQ(result.banner, tooLong) << c.typed;
            EXPECT_EQ(at(cell(1, 2)).text, QStringLiteral("1.5")) << c.typed;
            continue;
        }
        EXPECT_TRUE(result.banner.isEmpty()) << c.typed;
        EXPECT_EQ(at(cell(1, 2)).text, QString::fromLatin1(c.entry)) << c.typed;
        EXPECT_EQ(at(cell(1, 2)).state, AnswerState::Chosen) << c.typed;
        practice->judge();
        // Only the value as entered is judged: 17.96 becomes 18.0 and is wrong, while 17.85
        // becomes 17.9 and is right.
        EXPECT_EQ(at(cell(1, 2)).correct(), c.right) << c.typed;
    }
}

TEST_F(ReactionPracticeTest, AnEmptyEntryIsTakenAsZeroAndIsWrong) {
    pose(4, 2, 2);
    practice->select(cell(1, 1));
    typeOn(calc, QStringLiteral("8"));
    // ClearEntry empties the entry. The transfer then stores a zero with one decimal, which is
    // judged wrong.
    calc.pressKey(Calculator::ClearEntry); // the entry is empty now
    EXPECT_TRUE(transfer().banner.isEmpty());
    const QString entry = at(cell(1, 1)).text;
    EXPECT_TRUE(entry.endsWith(QStringLiteral(".0"))) << entry.toStdString();
    EXPECT_EQ(util::numberValue(entry), 0);
    practice->judge();
    EXPECT_EQ(at(cell(1, 1)).state, AnswerState::Wrong);
}

TEST_F(ReactionPracticeTest, BothAnswersOfACellAreRight) {
    for (const char* typed : {"3.6", "3.7"}) {
        // Either answer of the cell counts, and judging it adds one newly correct cell.
        pose(4, 2, 9); // 2 H2O at 1.8 and 11/6 mol: 3.6 or 3.7 mol
        enter(cell(1, 1), QString::fromLatin1(typed));
        const Outcome result = practice->judge();
        EXPECT_EQ(result.newlyCorrect, 1) << typed;
        EXPECT_TRUE(at(cell(1, 1)).correct()) << typed;
    }
}

TEST_F(ReactionPracticeTest, WorkFromTheShownValueIsAccepted) {
    // Reaction 4, CH4 + 2O2 → CO2 + 2H2O, the volume of CH4 given at 1.6 mol:
    // 35.84 L shows as 35.8. A learner who divides the shown 35.8 by 22.4
    // works with 1.598 mol, where the other routes work with 1.6.
    const struct {
        int c;
        const char* fromShown;
        const char* rounded;
    } cases[] = {
        {cell(3, 3), "70.3", "70.4"},   // CO2, 44 g/mol
        {cell(2, 3), "102.3", "102.4"}, // 2 O2
        {cell(4, 3), "57.5", "57.6"},   // 2 H2O
        {cell(2, 2), "71.6", "71.7"},   // 2 O2 as gas
        {cell(3, 1), "1.6", "1.6"},     // the amounts round alike
    };
    for (const auto& c : cases) {
        pose(11, 1, 8); // question 11: reaction 4, kind 2
        ASSERT_EQ(at(cell(1, 2)).text, QStringLiteral("35.8"));
        EXPECT_EQ(at(c.c).answer.fromShown, QString::fromLatin1(c.fromShown)) << c.c;
        EXPECT_EQ(at(c.c).answer.rounded, QString::fromLatin1(c.rounded)) << c.c;
        for (const char* typed : {c.fromShown, c.rounded}) {
            pose(11, 1, 8); // question 11: reaction 4, kind 2
            enter(c.c, QString::fromLatin1(typed));
            practice->judge();
            EXPECT_TRUE(at(c.c).correct()) << c.c << ": " << typed;
        }
    }
    pose(11, 1, 8); // question 11: reaction 4, kind 2
    enter(cell(3, 3), QStringLiteral("70.2"));
    practice->judge();
    EXPECT_EQ(at(cell(3, 3)).state, AnswerState::Wrong);
}

TEST_F(ReactionPracticeTest, TransferAndDeleteNeedAChosenCell) {
    pose(4, 2, 2);
    typeOn(calc, QStringLiteral("4"));
    // The refusal leaves the calculator as typed, and deleting is refused the same way.
    EXPECT_EQ(transfer().banner, chooseFirst);
    EXPECT_EQ(calc.entryText(), QStringLiteral("4")) << "the calculator is left as it is";
    EXPECT_EQ(practice->deleteEntry().banner, chooseFirst);

    // Judging clears the choice, so a transfer straight after it is refused too.
    enter(cell(1, 1), QStringLiteral("0.8"));
    // Judging clears the choice, so the next transfer has no cell to go to.
    practice->judge();
    typeOn(calc, QStringLiteral("9"));
    EXPECT_EQ(transfer().banner, chooseFirst);
    EXPECT_EQ(practice->selectedCell(), 0);
}

TEST_F(ReactionPracticeTest, DeleteEmptiesTheChosenCellAndKeepsItChosen) {
    pose(4, 2, 2);
    enter(cell(1, 3), QStringLiteral("14.4"));
    // Delete empties the text but keeps the cell Chosen, so a new entry can follow without
    // choosing again.
    EXPECT_TRUE(practice->deleteEntry().banner.isEmpty());
    EXPECT_TRUE(at(cell(1, 3)).text.isEmpty());
    EXPECT_EQ(at(cell(1, 3)).state, AnswerState::Chosen);
}

TEST_F(ReactionPracticeTest, JudgingWithNoEntryOnlyClearsTheChoice) {
    pose(4, 2, 2);
    practice->select(cell(1, 1));
    // With nothing entered there is no mark and no new correct cells. The choice is cleared, and
    // every cell returns to Given or Open.
    const Outcome result = practice->judge();
    EXPECT_FALSE(result.showMark);
    EXPECT_EQ(result.newlyCorrect, 0);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(practice->selectedCell(), 0);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(at(c).state, c == cell(2, 1) ? AnswerState::Given : AnswerState::Open) << c;
}

TEST_F(ReactionPracticeTest, AWrongCellTurnsRedThenOpenAndRedAgain) {
    pose(4, 2, 2);
    enter(cell(1, 1), QStringLiteral("0.8"));  // right
    enter(cell(1, 3), QStringLiteral("14.4")); // right
    // 17 is stored as 17.0, which is wrong against 17.9.
    enter(cell(1, 2), QStringLiteral("17"));   // wrong: 17.0
    Outcome result = practice->judge();
    EXPECT_TRUE(result.showMark);
    EXPECT_EQ(result.newlyCorrect, 2);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(at(cell(1, 1)).state, AnswerState::Correct);
    EXPECT_EQ(at(cell(1, 2)).state, AnswerState::Wrong);
    EXPECT_EQ(at(cell(2, 2)).state, AnswerState::Open) << "empty";

    practice->select(cell(1, 2));
    EXPECT_EQ(at(cell(1, 2)).state, AnswerState::Chosen);
    practice->select(cell(2, 2));
    // Leaving a wrong cell makes it Open again with its value kept. The next judging marks it
    // Wrong again.
    EXPECT_EQ(at(cell(1, 2)).state, AnswerState::Open);
    EXPECT_EQ(at(cell(1, 2)).text, QStringLiteral("17.0")) << "the wrong value stays";

    result = practice->judge();
    EXPECT_EQ(at(cell(1, 2)).state, AnswerState::Wrong);
    // Cells already Correct are not judged or counted a second time.
    EXPECT_EQ(result.newlyCorrect, 0) << "correct cells are not judged again";
    EXPECT_EQ(at(cell(1, 1)).state, AnswerState::Correct);
}

TEST_F(ReactionPracticeTest, GivenAndCorrectCellsCannotBeChosen) {
    pose(4, 2, 2);
    enter(cell(1, 1), QStringLiteral("0.8"));
    practice->judge();
    practice->select(cell(1, 2));
    // Given and Correct cells and the out-of-range numbers 0 and 13 are all ignored: the chosen
    // cell stays as it was.
    for (int c : {cell(2, 1), cell(1, 1), cell(3, 1), 0, 13}) {
        practice->select(c);
        EXPECT_EQ(practice->selectedCell(), cell(1, 2)) << c;
        EXPECT_EQ(at(cell(1, 2)).state, AnswerState::Chosen) << c;
    }
    EXPECT_EQ(at(cell(2, 1)).state, AnswerState::Given);
    EXPECT_EQ(at(cell(1, 1)).state, AnswerState::Correct);
}

TEST_F(ReactionPracticeTest, ACompleteTableLocksUntilNext) {
    pose(4, 2, 2);
    const struct {
        int c;
        const char* value;
    } answers[] = {{cell(1, 1), "0.8"},
                   {cell(1, 2), "17.9"},
                   {cell(1, 3), "14.4"},
                   {cell(2, 2), "9.0"},
                   {cell(2, 3), "14.4"}};
    for (const auto& a : answers)
        enter(a.c, QString::fromLatin1(a.value));
    const Outcome done = practice->judge();
    EXPECT_EQ(done.newlyCorrect, 5);
    EXPECT_TRUE(done.complete);
    EXPECT_TRUE(practice->isComplete());

    typeOn(calc, QStringLiteral("5"));
    // Once complete, transfer and delete do nothing and raise no banner, and judging reports
    // complete with no mark.
    EXPECT_TRUE(transfer().banner.isEmpty());
    EXPECT_EQ(calc.entryText(), QStringLiteral("5")) << "nothing happens";
    EXPECT_TRUE(practice->deleteEntry().banner.isEmpty());
    const Outcome again = practice->judge();
    EXPECT_FALSE(again.showMark);
    EXPECT_EQ(again.newlyCorrect, 0);
    EXPECT_TRUE(again.complete);

    // Question 10 is reaction 4. next() draws from the new script and resets every cell and the
    // choice.
    random.script({questionValue(10), 0, amountValue(1)});
    const Outcome next = practice->next();
    EXPECT_TRUE(next.newQuestion);
    EXPECT_FALSE(next.complete);
    EXPECT_EQ(practice->questionNumber(), 2);
    EXPECT_EQ(practice->currentReaction(), 4);
    EXPECT_EQ(practice->selectedCell(), 0);
    for (int c = 1; c <= 12; ++c)
        EXPECT_FALSE(at(c).correct()) << c;
}

TEST_F(ReactionPracticeTest, NextDoesNothingBeforeTheTableIsComplete) {
    pose(4, 2, 2);
    // Before the table is complete, next() neither draws a question nor advances the count.
    EXPECT_FALSE(practice->next().newQuestion);
    EXPECT_EQ(practice->questionNumber(), 1);
}

} // namespace
