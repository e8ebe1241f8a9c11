// The rules of the coefficient exercise: selecting, entering, deleting,
// judging, the atom counts and the draw of problems.
#include "coefficient/CoefficientPractice.h"

#include "CoefficientTestSupport.h"
#include "support/ScriptedRandom.h"
#include "util/Clock.h"
#include "util/RandomSource.h"
#include "util/RecentMemory.h"

#include <gtest/gtest.h>
#include <set>

using coefficient::BoxFace;
using coefficient::CoefficientPractice;
using practice::Outcome;
using testSupport::ScriptedRandom;
using util::ManualClock;
using util::RecentMemory;

namespace {

using namespace coefficientTest;

const QString chooseBoxFirst = QStringLiteral("係数欄を選択した後、数字をクリックして下さい");
const QString chooseBoxBeforeDeleting = QStringLiteral("係数欄を選択した後、実行して下さい");

// A practice on problem 1 (2H2 + O2 → 2H2O, three boxes), or on the problem asked for.
class CoefficientPracticeTest : public ::testing::Test {
protected:
    // Scripting a single random value before start() fixes which problem gets drawn, so every test
    // knows its boxes. The default of 1 gives the three-box water problem.
    explicit CoefficientPracticeTest(int problem = 1) {
        random.script({valueFor(problem)});
        rules.start();
    }

    // Plays a script of clicks: "s2" selects box 2, "d5" clicks digit 5,
    // "x" is 係数削除, "j" is 解答判定. Returns the outcome of each.
    std::vector<Outcome> play(const std::string& script) {
        std::vector<Outcome> outcomes;
        for (std::size_t i = 0; i < script.size(); ++i) {
            const char c = script[i];
            if (c == ' ')
                continue;
            // One digit after a step letter is that step's argument, and i is moved past it; a
            // step without a digit gets 0. So "s1d2" plays select(1) then enterDigit(2). Boxes or
            // digits above 9 cannot be scripted.
            const int n =
                i + 1 < script.size() && std::isdigit(script[i + 1]) ? script[++i] - '0' : 0;
            switch (c) {
            case 's':
                outcomes.push_back(rules.select(n));
                break;
            case 'd':
                outcomes.push_back(rules.enterDigit(n));
                break;
            case 'x':
                outcomes.push_back(rules.deleteEntry());
                break;
            case 'j':
                outcomes.push_back(rules.judge());
                break;
            default:
                // An unknown letter fails the test, but the rest of the script still plays.
                ADD_FAILURE() << "unknown step " << c;
            }
        }
        return outcomes;
    }

    // The boxes as letters: E empty, e empty-selected, D digit,
    // S digit-selected, Y digit-entered, C correct, W wrong; a digit follows.
    std::string faces() {
        std::string out;
        for (int j = 1; j <= rules.boxCount(); ++j) {
            const auto& b = rules.box(j);
            // The letter is indexed by the BoxFace value, so this string must follow the enum's
            // order; for example, the sixth value gives 'C'.
            const char* letter = "EeDSYCW";
            out += letter[static_cast<int>(b.face)];
            // A coefficient of 0 prints nothing, so an empty box shows as a bare E or e.
            if (b.coefficient != 0)
                out += static_cast<char>('0' + b.coefficient);
            if (j < rules.boxCount())
                out += ' ';
        }
        return out;
    }

    // These are declared before rules so they are already built when rules is constructed from
    // them.
    RecentMemory recent{100, 50, 33};
    ManualClock clock;
    ScriptedRandom random;
    CoefficientPractice rules{textsOf(standardProblems()).load(), recent, clock, random};
};

// Points add 10 for each newly correct box over every outcome in the script. Complete is checked
// against both the final state and the last outcome. An empty lastBanner means the last step
// raised no banner.
struct Sequence {
    const char* name;
    const char* script;
    const char* faces; // after the script
    int points;        // over the whole script
    bool complete;
    const char* lastBanner; // of the last step
    bool lastMark;
};

// 2H2 + O2 → 2H2O: the correct boxes are 2, 1, 2.
const Sequence sequences[] = {
    {"AllCorrectLockAndScore", "s1d2 s2d1 s3d2 j", "C2 C1 C2", 30, true, "", true},
    {"AMultipleIsWrong", "s1d4 s2d2 s3d4 j", "W4 W2 W4", 0, false, "", true},
    {"EmptyBoxIsNeverCorrect", "s1d2 s3d2 j", "C2 E C2", 20, false, "", true},
    {"FillingTheEmptyBoxCompletes", "s1d2 s3d2 j s2d1 j", "C2 C1 C2", 30, true, "", true},
    {"NothingEnteredShowsNoMark", "s1 j", "E E E", 0, false, "", false},
    {"OnlyLockedAndEmptyShowsNoMark", "s1d2 j j", "C2 E E", 10, false, "", false},
    {"JudgingAgainAddsNothing", "s1d2 s2d3 j s2d1 j", "C2 C1 E", 20, false, "", true},
    {"ALockedBoxCannotBeSelected", "s1d2 j s1", "C2 E E", 10, false, "", false},
    {"DigitAfterJudgingNeedsASelection", "s1d2 j d5", "C2 E E", 10, false,
     "係数欄を選択した後、数字をクリックして下さい", false},
    {"DigitWithoutSelection", "d3", "E E E", 0, false,
     "係数欄を選択した後、数字をクリックして下さい", false},
    {"DeleteWithoutSelection", "x", "E E E", 0, false, "係数欄を選択した後、実行して下さい", false},
    {"DeleteAfterJudgingNeedsASelection", "s1d4 j x", "W4 E E", 0, false,
     "係数欄を選択した後、実行して下さい", false},
    {"DeletingAnEmptyBoxChangesNothing", "s2 x", "E e E", 0, false, "", false},
    {"DeletingEmptiesTheSelectedBox", "s1d3 x", "e E E", 0, false, "", false},
    {"TheLastDigitStays", "s1d3d5", "Y5 E E", 0, false, "", false},
    {"ReselectingTurnsEnteredIntoSelected", "s1d3 s1", "S3 E E", 0, false, "", false},
    {"AnotherSelectionLeavesThePlainDigit", "s1d3 s2", "D3 e E", 0, false, "", false},
    {"WrongStaysUntilSelected", "s1d4 s2d1 j", "W4 C1 E", 10, false, "", true},
    {"ASelectedWrongBoxShowsItsDigitSelected", "s1d4 j s1", "S4 E E", 0, false, "", false},
    {"AWrongBoxLeftTurnsPlain", "s1d4 j s1 s3", "D4 E e", 0, false, "", false},
    {"SolvedDeleteIsSilent", "s1d2 s2d1 s3d2 j x", "C2 C1 C2", 30, true, "", false},
    {"SolvedDigitStillAsksForASelection", "s1d2 s2d1 s3d2 j d4", "C2 C1 C2", 30, true,
     "係数欄を選択した後、数字をクリックして下さい", false},
    {"SolvedJudgeDoesNothing", "s1d2 s2d1 s3d2 j j", "C2 C1 C2", 30, true, "", false},
    {"BoxesBeyondTheProblemIgnoreClicks", "s4d2", "E E E", 0, false,
     "係数欄を選択した後、数字をクリックして下さい", false},
};

class JudgingSequences : public CoefficientPracticeTest,
                         public ::testing::WithParamInterface<Sequence> {};

// The points are rebuilt from the outcomes. For example, "s1d2 s3d2 j s2d1 j" gives 2 newly
// correct boxes and then 1 more, for 30. The faces come from the final state, while the banner and
// the mark come only from the last step.
TEST_P(JudgingSequences, EndInTheirFacesScoreAndMessages) {
    const Sequence& s = GetParam();
    const std::vector<Outcome> outcomes = play(s.script);
    int points = 0;
    for (const Outcome& o : outcomes)
        points += 10 * o.newlyCorrect;
    EXPECT_EQ(faces(), s.faces);
    EXPECT_EQ(points, s.points);
    EXPECT_EQ(rules.isComplete(), s.complete);
    // This stops the test before back() would be called on an empty list, as happens with a script
    // made only of spaces.
    ASSERT_FALSE(outcomes.empty());
    EXPECT_EQ(outcomes.back().complete, s.complete);
    EXPECT_EQ(outcomes.back().banner, QString::fromUtf8(s.lastBanner));
    EXPECT_EQ(outcomes.back().showMark, s.lastMark);
}

// The lambda names each instantiated test after its sequence's name field.
INSTANTIATE_TEST_SUITE_P(Clicks, JudgingSequences, ::testing::ValuesIn(sequences),
                         [](const auto& info) { return std::string(info.param.name); });

// Box 2 is left empty and selected when judging happens. Judging drops the selection, so box 2
// reverts to a plain E.
TEST_F(CoefficientPracticeTest, JudgingClearsTheSelection) {
    play("s1d4 s2");
    EXPECT_EQ(rules.selectedBox(), 2);
    play("j");
    EXPECT_EQ(rules.selectedBox(), 0);
    EXPECT_EQ(faces(), "W4 E E");
}

// The second scripted value is used up only by the next() call that succeeds. The first call, made
// before the problem is solved, is refused and the index stays at 1.
TEST_F(CoefficientPracticeTest, NextProblemOnlyOnceSolvedAndStartsClean) {
    random.script({valueFor(2)});
    play("s1d2 s2d1");
    EXPECT_FALSE(rules.next().newQuestion);
    EXPECT_EQ(rules.questionIndex(), 1);

    play("s3d2 j");
    // Counts are shown before moving on, to prove that the next problem starts with them hidden
    // again.
    rules.showAtomCounts();
    const Outcome next = rules.next();
    EXPECT_TRUE(next.newQuestion);
    EXPECT_FALSE(next.complete);
    EXPECT_EQ(rules.questionIndex(), 2);
    EXPECT_EQ(rules.questionNumber(), 2);
    EXPECT_EQ(rules.boxCount(), 4);
    EXPECT_EQ(faces(), "E E E E");
    EXPECT_EQ(rules.selectedBox(), 0);
    EXPECT_FALSE(rules.isComplete());
    EXPECT_FALSE(rules.countsShown());
    EXPECT_EQ(rules.tableRows(), QStringList({"C", "H", "O"}));
}

class MethanePracticeTest : public CoefficientPracticeTest {
protected:
    // Starting on problem 2 gives the four-box problem whose atom rows are C, H and O.
    MethanePracticeTest() : CoefficientPracticeTest(2) {}
};

TEST_F(MethanePracticeTest, TotalsFollowEveryDigitAndDeletionButNotTheJudgement) {
    using coefficient::AtomRow;
    play("s1d1 s2d2 s3d1 s4d2");
    rules.showAtomCounts();
    EXPECT_TRUE(rules.countsShown());
    // Each row holds an element with its left and right totals. With 1 2 1 2, O is 2×2 = 4 on the
    // left and 1×2 + 2×1 = 4 on the right. Emptying box 2 drops the left O total to 0.
    EXPECT_EQ(rules.totals(), (std::vector<AtomRow>{{"C", 1, 1}, {"H", 4, 4}, {"O", 4, 4}}));
    play("s2x");
    EXPECT_EQ(rules.totals(), (std::vector<AtomRow>{{"C", 1, 1}, {"H", 4, 4}, {"O", 0, 4}}));
    play("j");
    EXPECT_EQ(rules.totals(), (std::vector<AtomRow>{{"C", 1, 1}, {"H", 4, 4}, {"O", 0, 4}}));
    rules.hideAtomCounts();
    EXPECT_FALSE(rules.countsShown());
    // Box 2 was empty when judged, so it stays E while the other three lock as correct.
    EXPECT_EQ(faces(), "C1 E C1 C2");
}

// Any 34 consecutive problems differ, counted over several visits that share
// the program's memory, with the program's own random source.
TEST(CoefficientDrawTest, AnyThirtyFourConsecutiveProblemsDiffer) {
    RecentMemory recent{100, 50, 33};
    ManualClock clock;
    // A fixed seed keeps the program's own mixing random source repeatable from run to run.
    util::MixingRandom random{2024};
    const auto texts = textsOf(standardProblems());
    std::vector<int> drawn;
    // Each of the eight visits builds a fresh practice over the same recent memory and clock, and
    // draws 26 problems: 208 in all.
    for (int visit = 0; visit < 8; ++visit) {
        CoefficientPractice rules(texts.load(), recent, clock, random);
        rules.start();
        EXPECT_EQ(rules.questionNumber(), 1) << "visit " << visit;
        drawn.push_back(rules.questionIndex());
        for (int i = 0; i < 25; ++i) {
            // Entering every correct digit lets judge complete the problem, so next() must always
            // give a new question.
            for (int j = 1; j <= rules.boxCount(); ++j) {
                rules.select(j);
                rules.enterDigit(rules.problem().correct[static_cast<std::size_t>(j - 1)]);
            }
            rules.judge();
            ASSERT_TRUE(rules.next().newQuestion);
            drawn.push_back(rules.questionIndex());
            clock.advance(0.7);
        }
        EXPECT_EQ(rules.questionNumber(), 26);
    }
    // Every run of 34 consecutive draws must hold 34 distinct indices, including runs that cross
    // from one visit into the next.
    for (std::size_t start = 0; start + 34 <= drawn.size(); ++start) {
        const std::set<int> window(drawn.begin() + static_cast<long>(start),
                                   drawn.begin() + static_cast<long>(start) + 34);
        ASSERT_EQ(window.size(), 34u) << "from draw " << start;
    }
}

// A draw that hits a recent problem is repeated at once with a fresh seed.
TEST(CoefficientDrawTest, ARecentProblemIsDrawnAgain) {
    RecentMemory recent{100, 50, 33};
    // Problem 5 is marked recent before the practice starts. The script draws 5 twice and then 9,
    // so both hits on 5 are redrawn, and three seeds show that each draw took a fresh one.
    recent.accept(5);
    ManualClock clock;
    ScriptedRandom random;
    random.script({valueFor(5), valueFor(5), valueFor(9)});
    CoefficientPractice rules(textsOf(standardProblems()).load(), recent, clock, random);
    rules.start();
    EXPECT_EQ(rules.questionIndex(), 9);
    EXPECT_EQ(random.seeds.size(), 3u);
    EXPECT_TRUE(recent.inUse(9));
}

} // namespace
