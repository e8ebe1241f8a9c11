/*
 * Checks the spoken text of a judgement against a table of cases. Each judged item is named with
 * 正解 or 誤り, the names are joined by 、 and closed with 。, and then comes "N 問中 M 問正解、得点 S". An item
 * whose verdict is None still counts toward N but is not named. spokenMessage joins its non-empty
 * parts with 。 and yields an empty string when every part is empty.
 */
#include "practice/Spoken.h"

#include <gtest/gtest.h>
#include <vector>

using practice::JudgedItem;
using practice::spokenJudgement;
using practice::spokenMessage;
using practice::Verdict;

namespace {

struct JudgementCase {
    const char* name;
    std::vector<JudgedItem> items;
    int score;
    const char* spoken;
};

// Prints only the case name, so gtest reports a failing case by its name instead of dumping its
// bytes.
void PrintTo(const JudgementCase& c, std::ostream* os) {
    *os << c.name;
}

const JudgedItem right1{QStringLiteral("係数1"), Verdict::Correct};
const JudgedItem wrong2{QStringLiteral("係数2"), Verdict::Wrong};
const JudgedItem right3{QStringLiteral("係数3"), Verdict::Correct};
const JudgedItem open4{QStringLiteral("係数4"), Verdict::None};

const JudgementCase cases[] = {
    {"items_in_order_then_the_count_and_score",
     {right1, wrong2, right3},
     20,
     "係数1 正解、係数2 誤り、係数3 正解。3 問中 2 問正解、得点 20"},
    // An item left empty has no verdict, but it is one of the question's items.
    {"an_unjudged_item_is_counted_not_named",
     {right1, open4},
     10,
     "係数1 正解。2 問中 1 問正解、得点 10"},
    {"nothing_judged", {open4}, 0, "1 問中 0 問正解、得点 0"},
    {"all_correct", {right1, right3}, 100, "係数1 正解、係数3 正解。2 問中 2 問正解、得点 100"},
};

class SpokenJudgementTest : public ::testing::TestWithParam<JudgementCase> {};

TEST_P(SpokenJudgementTest, SaysEachVerdictThenHowManyAreCorrect) {
    const JudgementCase& c = GetParam();
    EXPECT_EQ(spokenJudgement(c.items, c.score).toStdString(), std::string(c.spoken));
}

INSTANTIATE_TEST_SUITE_P(Judgements, SpokenJudgementTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpokenMessageTest, PartsAreJoinedInOrderAndEmptyOnesLeftOut) {
    EXPECT_EQ(spokenMessage({QStringLiteral("a"), {}, QStringLiteral("b")}),
              QStringLiteral("a。b"));
    EXPECT_EQ(spokenMessage({{}, {}}), QString());
}

} // namespace
