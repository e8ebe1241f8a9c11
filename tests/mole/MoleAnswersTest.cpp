// The accepted answers of a question, to the digit, and the length each box admits.
#include "mole/MoleAnswers.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using mole::generateValues;

namespace {

struct GenerationCase {
    std::string name;
    float molarMass;
    int n;                  // amount n × 0.1 mol
    const char* rounded;    // boxes 1..5, route 1
    const char* exact;      // boxes 1..5, route 2
    const char* maxLengths; // boxes 1..5
};

void PrintTo(const GenerationCase& c, std::ostream* os) {
    *os << c.name << ": M = " << c.molarMass << ", n = " << c.n;
}

QStringList words(const char* text) {
    return QString::fromLatin1(text).split(u' ');
}

class GenerationTest : public testing::TestWithParam<GenerationCase> {};

TEST_P(GenerationTest, AnswersOfBothRoutes) {
    const GenerationCase& c = GetParam();
    const mole::MoleAnswers a = generateValues(c.molarMass, c.n);
    const QStringList rounded = words(c.rounded);
    const QStringList exact = words(c.exact);
    const QStringList lengths = words(c.maxLengths);
    for (int b = 1; b <= mole::boxCount; ++b) {
        SCOPED_TRACE("box " + std::to_string(b));
        EXPECT_EQ(a.rounded[static_cast<std::size_t>(b)], rounded[b - 1]);
        EXPECT_EQ(a.exact[static_cast<std::size_t>(b)], exact[b - 1]);
        EXPECT_EQ(a.maxLength(b), lengths[b - 1].toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Questions, GenerationTest,
    testing::Values(
        // Both routes agree when the molecule count needs no rounding.
        GenerationCase{"HalfMole", 44, 5, "0.5 3.0 23 11.2 22.0", "0.5 3.0 23 11.2 22.0",
                       "3 3 2 4 4"},
        // 10.2 × 10^23 becomes 1.0 × 10^24: route 2 works from 1.666… mol.
        GenerationCase{"CountRoundedDown", 44, 17, "1.7 1.0 24 38.1 74.8", "1.7 1.0 24 37.3 73.3",
                       "3 3 2 4 4"},
        GenerationCase{"SmallestAmount", 44, 1, "0.1 6.0 22 2.2 4.4", "0.1 6.0 22 2.2 4.4",
                       "3 3 2 3 3"},
        GenerationCase{"LastBelowTenToTheTwentyFour", 44, 16, "1.6 9.6 23 35.8 70.4",
                       "1.6 9.6 23 35.8 70.4", "3 3 2 4 4"},
        // The amount shown comes back from the rounded count: 9.8, not 9.9.
        GenerationCase{"LargestAmount", 44, 99, "9.8 5.9 24 219.5 431.2", "9.8 5.9 24 220.3 432.7",
                       "3 3 2 5 5"},
        GenerationCase{"AmountOneTenthOff", 44, 19, "1.8 1.1 24 40.3 79.2", "1.8 1.1 24 41.1 80.7",
                       "3 3 2 4 4"},
        // Route 2 needs one character more than route 1; the box admits it.
        GenerationCase{"LongerExactAnswer", 55, 18, "1.8 1.1 24 40.3 99.0", "1.8 1.1 24 41.1 100.8",
                       "3 3 2 4 5"},
        // A single-precision molar mass is widened as it is: 36.5 stays exact.
        GenerationCase{"HalfIntegerMass", 36.5f, 5, "0.5 3.0 23 11.2 18.3", "0.5 3.0 23 11.2 18.3",
                       "3 3 2 4 4"}),
    [](const testing::TestParamInfo<GenerationCase>& info) { return info.param.name; });

TEST(GivenBoxes, KindsGiveTheirBoxes) {
    const char* given[] = {"", "1", "23", "4", "5"};
    for (int kind = 1; kind <= 4; ++kind)
        for (int b = 1; b <= mole::boxCount; ++b)
            EXPECT_EQ(mole::boxGiven(kind, b),
                      QString::fromLatin1(given[kind]).contains(QChar(u'0' + b)))
                << "kind " << kind << " box " << b;
}

// 0 mol would make every answer 0.0, so the smallest draw poses 0.1 mol.
TEST(AmountDraw, HundredthsOfTheDrawWithZeroTakenAsOne) {
    const struct {
        double x;
        int n;
    } cases[] = {{0, 1}, {0.0099, 1}, {0.015, 1}, {0.025, 2}, {0.505, 50}, {0.9999, 99}, {1, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(mole::amountDraw(c.x), c.n) << c.x;
}

// Route 3: straight from the given box as shown. A learner who divides the
// shown 157.0 g of HCl by 36.5 and multiplies by 22.4 gets 96.4 L, which
// neither route 1 (96.3) nor route 2 (97.1) gives.
struct ShownCase {
    std::string name;
    float molarMass;
    int n;
    int kind;
    const char* fromShown;  // boxes 1..5
    const char* maxLengths; // boxes 1..5, over all three routes
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class FromShownTest : public testing::TestWithParam<ShownCase> {};

TEST_P(FromShownTest, WorksFromTheGivenValueAsShown) {
    const ShownCase& c = GetParam();
    mole::MoleAnswers a = generateValues(c.molarMass, c.n);
    mole::workFromShown(a, c.molarMass, c.kind);
    const QStringList expected = words(c.fromShown);
    const QStringList lengths = words(c.maxLengths);
    for (int b = 1; b <= mole::boxCount; ++b) {
        SCOPED_TRACE("box " + std::to_string(b));
        EXPECT_EQ(a.fromShown[static_cast<std::size_t>(b)], expected[b - 1]);
        EXPECT_EQ(a.maxLength(b), lengths[b - 1].toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Questions, FromShownTest,
    testing::Values(
        // 157.0 g ÷ 36.5 = 4.3014 mol: 96.35 L, 2.58 × 10^24.
        ShownCase{"MassGiven", 36.5f, 43, 4, "4.3 2.6 24 96.4 157.0", "3 3 2 4 5"},
        // 2.2 L ÷ 22.4 = 0.0982 mol: 5.89 × 10^22, 3.58 g.
        ShownCase{"VolumeGiven", 36.5f, 1, 3, "0.1 5.9 22 2.2 3.6", "3 3 2 3 3"},
        // 1.0 × 10^24 ÷ 6.0 × 10^23 = 1.667 mol: route 2's values.
        ShownCase{"CountGiven", 44, 17, 2, "1.7 1.0 24 37.3 73.3", "3 3 2 4 4"},
        // The amount shown is route 1's own: nothing new.
        ShownCase{"AmountGiven", 44, 17, 1, "1.7 1.0 24 38.1 74.8", "3 3 2 4 4"}),
    [](const testing::TestParamInfo<ShownCase>& info) { return info.param.name; });

} // namespace
