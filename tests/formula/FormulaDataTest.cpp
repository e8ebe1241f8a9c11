// Reading the formula data: the pairs the exclusions leave askable, and
// their numbering.
#include "FormulaFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

using formula::FormulaData;

namespace {

using namespace formulaTest;

// text is a whole 除外.dat, handed to fixture together with the test's own element and ion files;
// excluded is every pair it must mark, and no other.
struct ExclusionCase {
    const char* name;
    QString text;
    std::set<std::pair<int, int>> excluded;
};

void PrintTo(const ExclusionCase& c, std::ostream* os) {
    *os << c.name;
}

class FormulaExclusionTest : public ::testing::TestWithParam<ExclusionCase> {};

TEST_P(FormulaExclusionTest, MarksExactlyItsPairs) {
    const ExclusionCase& c = GetParam();
    const FormulaData data = fixture(c.text);
    // 15 cations by 15 anions give 225 pairs, less the marked ones: onePair leaves 224.
    EXPECT_EQ(data.pairCount(), 225 - static_cast<int>(c.excluded.size()));
    for (int cation = 1; cation <= 15; ++cation)
        for (int anion = 1; anion <= 15; ++anion)
            EXPECT_EQ(data.excluded(cation, anion), c.excluded.count({cation, anion}) == 1)
                << cation << "," << anion;
}

// A cation number and its anions, closed by 0, make a group, and a further 0 ends the file.
// emptyGroupFirst shows that an empty group for cation 3 excludes nothing; spreadOverLines shows
// that line breaks separate fields as commas do.
INSTANTIATE_TEST_SUITE_P(
    Groups, FormulaExclusionTest,
    ::testing::Values(
        ExclusionCase{"nothing", QStringLiteral("0\n"), {}},
        ExclusionCase{"onePair", QStringLiteral("3,5,0,0\n"), {{3, 5}}},
        ExclusionCase{"emptyGroupFirst", QStringLiteral("3,0,5,6,7,0,0\n"), {{5, 6}, {5, 7}}},
        ExclusionCase{"spreadOverLines", QStringLiteral("2\n4\n0\n0\n"), {{2, 4}}},
        ExclusionCase{"textAfterTheEndIsNotRead", QStringLiteral("0\nnot read\n"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cations 1 and 2 each keep all 15 anions, so cation 3's pairs start at 31 and its anion 4 is pair
// 34.
TEST(FormulaDataTest, PairsRunCationByCationInAnionOrder) {
    const FormulaData data = fixture(QStringLiteral("3,5,0,0\n"));
    ASSERT_EQ(data.pairCount(), 224);
    EXPECT_EQ(data.pair(1).cation, 1);
    EXPECT_EQ(data.pair(1).anion, 1);
    EXPECT_EQ(data.pair(16).cation, 2);
    EXPECT_EQ(data.pair(16).anion, 1);
    // Cation 3 skips anion 5: its fifth pair is anion 6.
    EXPECT_EQ(data.pair(35).cation, 3);
    EXPECT_EQ(data.pair(35).anion, 6);
    EXPECT_EQ(data.pair(224).cation, 15);
    EXPECT_EQ(data.pair(224).anion, 15);
}

TEST(FormulaDataTest, OneHundredAndTwoPairsAreEnough) {
    // exclusionsLeaving(102) excludes 123 pairs: all of cations 1 to 8, then anions 1 to 3 of
    // cation 9.
    EXPECT_EQ(fixture(exclusionsLeaving(102)).pairCount(), 102);
}

} // namespace
