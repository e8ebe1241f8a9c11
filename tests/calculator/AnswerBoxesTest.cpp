// The answer boxes of the calculator screens: choosing, transferring,
// deleting and judging, as a table of learner actions and what they leave.
#include "calculator/AnswerBoxes.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

using calculator::AnswerBoxes;
using calculator::AnswerState;

namespace {

const QString chooseFirst = QStringLiteral("解答欄を選択した後、実行して下さい");
const QString tooLong = QStringLiteral("解答の桁数が大きすぎます");

// Room for six boxes, five in the question: 1 given (0.5); 2 takes 3.0; 3 is
// a power of ten, 23; 4 takes 38.1 or 37.3; 5 takes 7, which no transfer
// writes as it stands. Box 6 is no box of this question.
AnswerBoxes fixture() {
    AnswerBoxes boxes(6);
    boxes.start(5);
    boxes.pose(1, {.rounded = "0.5", .exact = "0.5", .maxLength = 3}, true);
    boxes.pose(2, {.rounded = "3.0", .exact = "3.0", .maxLength = 3}, false);
    boxes.pose(3, {.rounded = "23", .exact = "23", .maxLength = 2, .wholeNumber = true}, false);
    boxes.pose(4, {.rounded = "38.1", .exact = "37.3", .maxLength = 4}, false);
    boxes.pose(5, {.rounded = "7", .exact = "7", .maxLength = 3}, false);
    return boxes;
}

// What the last action answered.
struct Last {
    practice::Outcome outcome;
    bool reset = false; // a transfer that reached a box resets the calculator
};

// Plays "select 2, enter 3, delete, judge" on the boxes.
Last play(AnswerBoxes& boxes, const std::string& actions) {
    Last last;
    for (const QString& step : QString::fromStdString(actions).split(u',', Qt::SkipEmptyParts)) {
        const QStringList words = step.trimmed().split(u' ');
        const QString& verb = words[0];
        if (verb == u"select") {
            last = {boxes.select(words[1].toInt()), false};
        } else if (verb == u"enter") {
            const calculator::TransferOutcome t = boxes.enterValue(words[1]);
            last = {t.outcome, t.resetCalculator};
        } else if (verb == u"delete") {
            last = {boxes.deleteEntry(), false};
        } else if (verb == u"judge") {
            last = {boxes.judge(), false};
        } else {
            ADD_FAILURE() << "unknown action " << verb.toStdString();
        }
    }
    return last;
}

std::string states(const AnswerBoxes& boxes) {
    std::string out;
    for (int b = 1; b <= 6; ++b)
        out += calculator::frameLetter(boxes.box(b).state).toLatin1();
    return out;
}

std::string texts(const AnswerBoxes& boxes) {
    QStringList out;
    for (int b = 1; b <= 6; ++b)
        out << boxes.box(b).text;
    return out.join(u'|').toStdString();
}

// The last outcome in words: "choose" or "digits" for its banner, "reset"
// when the calculator starts again, "mark" for the 正/誤 legend, "+n" for
// boxes newly correct, "complete"; empty for none of these.
std::string said(const Last& last) {
    QStringList words;
    if (last.outcome.banner == chooseFirst)
        words << QStringLiteral("choose");
    else if (last.outcome.banner == tooLong)
        words << QStringLiteral("digits");
    else if (!last.outcome.banner.isEmpty())
        words << last.outcome.banner;
    if (last.reset)
        words << QStringLiteral("reset");
    if (last.outcome.showMark)
        words << QStringLiteral("mark");
    if (last.outcome.newlyCorrect != 0)
        words << QStringLiteral("+%1").arg(last.outcome.newlyCorrect);
    if (last.outcome.complete)
        words << QStringLiteral("complete");
    return words.join(u' ').toStdString();
}

struct BoxCase {
    std::string name;
    std::string actions;
    std::string states; // boxes 1..6 as frame letters: w y b g r
    std::string texts;  // boxes 1..6, joined by |
    int selected;
    std::string said; // the last outcome, as said() writes it
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name << ": " << c.actions;
}

class AnswerBoxesTest : public testing::TestWithParam<BoxCase> {};

TEST_P(AnswerBoxesTest, ActionsLeaveTheBoxes) {
    const BoxCase& c = GetParam();
    AnswerBoxes boxes = fixture();
    const Last last = play(boxes, c.actions);
    EXPECT_EQ(states(boxes), c.states);
    EXPECT_EQ(texts(boxes), c.texts);
    EXPECT_EQ(boxes.selected(), c.selected);
    EXPECT_EQ(said(last), c.said);
    EXPECT_EQ(boxes.isComplete(), last.outcome.complete);
}

const std::string allRight = "select 2, enter 3, select 3, enter 23, select 4, enter 38.1, "
                             "select 5, enter 7, judge";
const std::string allDone = "0.5|3.0|23|38.1|7.0|";

INSTANTIATE_TEST_SUITE_P(
    Actions, AnswerBoxesTest,
    testing::Values(
        // Choosing.
        BoxCase{"ChoosingABox", "select 2", "ybwwww", "0.5|||||", 2, ""},
        BoxCase{"TheBoxChosenBeforeTurnsOpenAndKeepsItsEntry", "select 2, enter 3, select 4",
                "ywwbww", "0.5|3.0||||", 4, ""},
        BoxCase{"AGivenBoxIsNotChosen", "select 2, select 1", "ybwwww", "0.5|||||", 2, ""},
        BoxCase{"NoBoxOutsideTheQuestionIsChosen", "select 6, select 0, select 7", "ywwwww",
                "0.5|||||", 0, ""},
        // Transfer and delete.
        BoxCase{"TransferNeedsAChosenBox", "enter 3", "ywwwww", "0.5|||||", 0, "choose"},
        BoxCase{"DeleteNeedsAChosenBox", "delete", "ywwwww", "0.5|||||", 0, "choose"},
        BoxCase{"TransferWritesOneDecimal", "select 4, enter 38.06", "ywwbww", "0.5|||38.1||", 4,
                "reset"},
        BoxCase{"TooLongLeavesTheBoxAsItWas", "select 2, enter 3, enter 112", "ybwwww",
                "0.5|3.0||||", 2, "digits reset"},
        BoxCase{"ThePowerBoxTakesAWholeNumberAsItStands", "select 3, enter 23", "ywbwww",
                "0.5||23|||", 3, "reset"},
        BoxCase{"ThePowerBoxRefusesAPoint", "select 3, enter 23.0", "ywbwww", "0.5|||||", 3,
                "digits reset"},
        BoxCase{"DeleteEmptiesTheChosenBoxAndKeepsItChosen", "select 2, enter 3, delete", "ybwwww",
                "0.5|||||", 2, ""},
        // Judging.
        BoxCase{"JudgingMarksEachFilledBoxAndDropsTheChoice",
                "select 2, enter 3, select 4, enter 40, judge", "ygwrww", "0.5|3.0||40.0||", 0,
                "mark +1"},
        BoxCase{"TheRoundedAnswerIsRight", "select 4, enter 38.1, judge", "ywwgww", "0.5|||38.1||",
                0, "mark +1"},
        BoxCase{"TheExactAnswerIsRight", "select 4, enter 37.3, judge", "ywwgww", "0.5|||37.3||", 0,
                "mark +1"},
        BoxCase{"AnEntryIsRightByValue", "select 5, enter 7, judge", "ywwwgw", "0.5||||7.0|", 0,
                "mark +1"},
        BoxCase{"JudgingEmptyBoxesShowsNoMark", "select 2, judge", "ywwwww", "0.5|||||", 0, ""},
        // A correct box is locked: it cannot be chosen, and judging dropped
        // the choice, so no transfer reaches it.
        BoxCase{"ACorrectBoxIsLocked", "select 2, enter 3, judge, select 2, enter 4", "ygwwww",
                "0.5|3.0||||", 0, "choose"},
        BoxCase{"AWrongBoxIsChosenAgainAndLeftOpen",
                "select 4, enter 40, judge, select 4, select 2", "ybwwww", "0.5|||40.0||", 2, ""},
        BoxCase{"AWrongBoxIsJudgedAgain", "select 4, enter 40, judge, judge", "ywwrww",
                "0.5|||40.0||", 0, "mark"},
        // Complete: only 次 leads on.
        BoxCase{"EveryBoxRightCompletesTheQuestion", allRight, "yggggw", allDone, 0,
                "mark +4 complete"},
        BoxCase{"ACompleteQuestionTakesNoTransfer", allRight + ", select 2, enter 5", "yggggw",
                allDone, 0, "complete"},
        BoxCase{"ACompleteQuestionTakesNoDelete", allRight + ", delete", "yggggw", allDone, 0,
                "complete"},
        BoxCase{"ACompleteQuestionIsNotJudgedAgain", allRight + ", judge", "yggggw", allDone, 0,
                "complete"}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST(AnswerBoxes, AStartClearsEveryBoxAndTheChoice) {
    AnswerBoxes boxes = fixture();
    play(boxes, allRight + ", select 2");
    boxes.start(2);
    EXPECT_EQ(states(boxes), "wwwwww");
    EXPECT_EQ(texts(boxes), "|||||");
    EXPECT_EQ(boxes.selected(), 0);
    EXPECT_EQ(boxes.phase(), practice::Phase::Answering);
    // Only the new question's boxes can be chosen.
    play(boxes, "select 3");
    EXPECT_EQ(boxes.selected(), 0);
    EXPECT_TRUE(boxes.exists(2));
    EXPECT_FALSE(boxes.exists(3));
}

TEST(AnswerBoxes, ABoxOutsideItsRoomIsAFault) {
    const AnswerBoxes boxes = fixture();
    EXPECT_THROW(boxes.box(0), std::out_of_range);
    EXPECT_THROW(boxes.box(7), std::out_of_range);
    EXPECT_EQ(boxes.box(6).state, AnswerState::Open);
    AnswerBoxes other = fixture();
    EXPECT_THROW(other.pose(6, {}, false), std::out_of_range);
    EXPECT_THROW(other.start(7), std::out_of_range);
}

} // namespace
