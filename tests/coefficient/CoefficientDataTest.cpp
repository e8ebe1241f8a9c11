// Reading the four data files, and every way they can be unusable.
#include "coefficient/CoefficientData.h"

#include "CoefficientTestSupport.h"
#include "util/DataError.h"

#include <functional>
#include <gtest/gtest.h>

using coefficient::CoefficientData;
using util::DataError;

namespace {

using namespace coefficientTest;

// Problems are numbered from 1, so problems[6] is problem 7, and its commas must stay inside one
// title field rather than split the record.
TEST(CoefficientDataTest, ReadsEveryProblemFromTheFourFiles) {
    std::vector<FixtureProblem> problems = standardProblems();
    problems[6].title = QStringLiteral("題名に, コンマ, がある");
    const CoefficientData data = textsOf(problems).load();

    const auto& first = data.problem(1);
    EXPECT_EQ(first.title, QStringLiteral("水素の燃焼"));
    EXPECT_EQ(first.boxCount(), 3);
    EXPECT_EQ(first.boxPositions, (std::vector<QPoint>{{60, 5}, {120, 5}, {180, 5}}));
    EXPECT_EQ(first.correct, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(first.left.formulas, QStringList({"H2", "O2"}));
    EXPECT_EQ(first.right.formulas, QStringList({"H2O"}));
    EXPECT_EQ(data.problem(7).title, QStringLiteral("題名に, コンマ, がある"));
    // The fixture has 65 problems, and asking for a 66th throws std::out_of_range.
    EXPECT_EQ(data.problem(65).boxCount(), 4);
    EXPECT_THROW(data.problem(66), std::out_of_range);
}

// Problem 2 still starts where it should, so records end at their "0" terminators, whether quoted
// or written 0.0, and not at line breaks.
TEST(CoefficientDataTest, FieldsMaySpreadOverLinesAndASideEndsAtAnyZero) {
    FixtureTexts t = textsOf(standardProblems());
    // Problem 1 written one field a line, its sides ended by "0" and by 0.0.
    t.substances.replace(QStringLiteral("H2,O2,0,H2O,0\r\n"),
                         QStringLiteral("H2\r\nO2\r\n\"0\"\r\nH2O\r\n0.0\r\n"));
    const CoefficientData data = t.load();
    EXPECT_EQ(data.problem(1).left.formulas, QStringList({"H2", "O2"}));
    EXPECT_EQ(data.problem(1).right.formulas, QStringList({"H2O"}));
    EXPECT_EQ(data.problem(2).left.formulas, QStringList({"CH4", "O2"}));
}

// Each entry spoils the standard texts in one way. file is the name the DataError must report. An
// empty says checks only that the message names the file, since every string contains the empty
// one.
struct BadData {
    const char* name;
    std::function<void(FixtureTexts&)> spoil;
    const char* file;
    const char* says; // what the message must say besides the file's name
};

// Problem 1's substances record as the standard texts hold it; several entries below replace it.
const QString firstProblem = QStringLiteral("H2,O2,0,H2O,0\r\n");

// The position record begins with the box count, so replacing its first character with 7 asks for
// seven boxes, and replacing "3,60" with "3,900" moves box 1 to x 900. TooFewTitles keeps sections
// 0 to 60, which is 61 titles.
const BadData badData[] = {
    {"MoreThanSixBoxes", [](FixtureTexts& t) { t.positions.replace(0, 1, QStringLiteral("7")); },
     "\\係数\\座標.dat", ""},
    {"BoxOutsideTheWindow",
     [](FixtureTexts& t) { t.positions.replace(0, 4, QStringLiteral("3,900")); },
     "\\係数\\座標.dat", ""},
    {"TooFewPositions", [](FixtureTexts& t) { t.positions.chop(40); }, "\\係数\\座標.dat", ""},
    {"TooFewTitles",
     [](FixtureTexts& t) { t.titles = t.titles.section(QStringLiteral("\r\n"), 0, 60); },
     "\\係数\\問題.dat", ""},
    {"CoefficientNine", [](FixtureTexts& t) { t.answers.replace(0, 1, QStringLiteral("9")); },
     "\\係数\\正解.dat", ""},
    {"CoefficientZero", [](FixtureTexts& t) { t.answers.replace(0, 1, QStringLiteral("0")); },
     "\\係数\\正解.dat", ""},
    {"FewerFormulasThanBoxes",
     [](FixtureTexts& t) { t.substances.replace(firstProblem, QStringLiteral("H2,0,H2O,0\r\n")); },
     "\\係数\\物質.dat", ""},
    {"MoreFormulasThanBoxes",
     [](FixtureTexts& t) {
         // Problem 1 has three boxes, so four formulas outnumber its coefficients.
         t.substances.replace(firstProblem, QStringLiteral("H2,O2,0,H2O,H2,0\r\n"));
     },
     "\\係数\\物質.dat", ""},
    {"MoreThanTwentyFormulasOnASide",
     [](FixtureTexts& t) {
         // Twenty-one formulas on the left, one over twenty.
         t.substances.replace(firstProblem,
                              QStringLiteral("H,").repeated(21) + QStringLiteral("0,H2O,0\r\n"));
     },
     "\\係数\\物質.dat", ""},
    {"EmptySide",
     [](FixtureTexts& t) {
         // The leading 0 ends the left side at once, and H2, O2 and H2O become the right side.
         t.substances.replace(firstProblem, QStringLiteral("0,H2,O2,H2O,0\r\n"));
     },
     "\\係数\\物質.dat", ""},
    {"FormulaTheParserRefuses",
     [](FixtureTexts& t) {
         t.substances.replace(firstProblem, QStringLiteral("H2,Ca(OH)2,0,H2O,0\r\n"));
     },
     "\\係数\\物質.dat", ""},
    {"SevenElementsOnTheLeft",
     [](FixtureTexts& t) {
         // HCNO and NaKS together bring H, C, N, O, Na, K and S, which is seven elements on the
         // left.
         t.substances.replace(firstProblem, QStringLiteral("HCNO,NaKS,0,H2O,0\r\n"));
     },
     "\\係数\\物質.dat", ""},
    {"ElevenElementsInASubstance",
     [](FixtureTexts& t) {
         // One formula holding eleven symbols: H, B, C, N, O, F, P, S, K, V and Y.
         t.substances.replace(firstProblem, QStringLiteral("H2,HBCNOFPSKVY,0,H2O,0\r\n"));
     },
     "\\係数\\物質.dat", ""},
    {"SubstancesCutShort", [](FixtureTexts& t) { t.substances.chop(6); }, "\\係数\\物質.dat", ""},
    // A key that balances but can be divided: the smallest whole numbers,
    // which the learner enters, would be judged wrong in every box.
    {"KeyNotInLowestTerms",
     [](FixtureTexts& t) { t.answers.replace(0, 5, QStringLiteral("4,2,4")); }, "\\係数\\正解.dat",
     "2 で割り切れます"},
    // A record put in anywhere moves every later one onto another problem.
    {"ATitleTooMany",
     [](FixtureTexts& t) { t.titles.prepend(QStringLiteral("銅と熱濃硫酸の反応\r\n")); },
     "\\係数\\問題.dat", "66 件あります（65 件のはずです）"},
    {"APositionRecordTooMany",
     [](FixtureTexts& t) { t.positions += QStringLiteral("3,60,5,120,5,180,5\r\n"); },
     "\\係数\\座標.dat", "66 件あります"},
    {"AnAnswerKeyTooMany", [](FixtureTexts& t) { t.answers += QStringLiteral("1,1\r\n"); },
     "\\係数\\正解.dat", "65 件のはずです"},
    {"ASubstanceRecordTooMany", [](FixtureTexts& t) { t.substances += firstProblem; },
     "\\係数\\物質.dat", "66 件あります"},
    // A symbol no element has is the fault of 物質.dat, not of the answer
    // key whose atom counts it upsets.
    {"LettersAfterASymbol",
     [](FixtureTexts& t) {
         // Reading stops at H followed by a, and the message quotes that pair.
         t.substances.replace(QStringLiteral("CH4,"), QStringLiteral("CHabc,"));
     },
     "\\係数\\物質.dat", "Ha は元素記号ではありません"},
    {"NegativeCount",
     [](FixtureTexts& t) { t.substances.replace(QStringLiteral("CH4,"), QStringLiteral("CH-3,")); },
     "\\係数\\物質.dat", "CH-3"},
    {"CountZero",
     [](FixtureTexts& t) { t.substances.replace(QStringLiteral("CH4,"), QStringLiteral("CH0,")); },
     "\\係数\\物質.dat", "CH0"},
    {"NotANumber",
     [](FixtureTexts& t) {
         // Neither NaN nor exponent notation is taken as a count, and the message quotes the
         // formula as written.
         t.substances.replace(QStringLiteral("CH4,"), QStringLiteral("CHnan,"));
     },
     "\\係数\\物質.dat", "CHnan"},
    {"ExponentNotation",
     [](FixtureTexts& t) {
         t.substances.replace(QStringLiteral("CH4,"), QStringLiteral("CH1e300,"));
     },
     "\\係数\\物質.dat", "CH1e300"},
};

class CoefficientBadData : public ::testing::TestWithParam<BadData> {};

// Each spoiled set of texts must make load throw DataError. A normal return fails the test, and
// gtest reports any other exception as a failure.
TEST_P(CoefficientBadData, IsReportedNamingTheFile) {
    FixtureTexts t = textsOf(standardProblems());
    GetParam().spoil(t);
    try {
        t.load();
        FAIL() << "accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), QString::fromUtf8(GetParam().file)) << e.message().toStdString();
        // The learner's message names the file, however its folders are written.
        const QString name = QString::fromUtf8(GetParam().file).section(u'\\', -1);
        EXPECT_TRUE(e.message().contains(name)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().says)))
            << e.message().toStdString();
    }
}

// Trailing blank lines add no record and do not trip the count checks that ATitleTooMany and the
// like depend on, and problem 65 still reads.
TEST(CoefficientDataTest, EmptyLinesAfterTheLastRecordAreFine) {
    FixtureTexts t = textsOf(standardProblems());
    for (QString* text : {&t.positions, &t.titles, &t.answers, &t.substances})
        *text += QStringLiteral("\r\n\r\n");
    EXPECT_EQ(t.load().problem(65).title, QStringLiteral("メタンの燃焼 65"));
}

// Each instance is named after its entry, so a failure names the way the data was spoiled.
INSTANTIATE_TEST_SUITE_P(Files, CoefficientBadData, ::testing::ValuesIn(badData),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that does not exist is reported against the positions file.
TEST(CoefficientDataTest, AMissingFileOrPictureIsNamed) {
    try {
        CoefficientData::load(QStringLiteral("/nonexistent-chemdrill"));
        FAIL() << "accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), QStringLiteral("\\係数\\座標.dat"));
    }
}

} // namespace
