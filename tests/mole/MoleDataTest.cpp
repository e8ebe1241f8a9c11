// Reading the mole screen's data, and what bad data leads to.
#include "mole/MoleData.h"

#include "MoleTestSupport.h"
#include "support/ShownPath.h"
#include "util/DataError.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using mole::MoleData;
using util::DataError;

namespace {

using namespace moleTest;

TEST(MoleData, ReadsMassesAndStripTexts) {
    MoleMaterial m;
    m.write(massesFile, QStringLiteral("44, 36.5,2\n 28 ,17\n") +
                            QStringLiteral("1\n").repeated(15) + QStringLiteral("999,not read\n"));
    const MoleData data = MoleData::load(m.base());
    EXPECT_EQ(data.molarMass(1), 44.0f);
    EXPECT_EQ(data.molarMass(2), 36.5f);
    EXPECT_EQ(data.molarMass(4), 28.0f);
    EXPECT_EQ(data.molarMass(20), 1.0f);
    // Counts in the formula are read as subscripts.
    EXPECT_EQ(data.questionText(12), QStringLiteral("物質12 (C₁₂H₂) について空欄の値を求めよ"));
}

struct BadCase {
    std::string name;
    QString file;
    QString text; // empty: the file is missing
    int line;     // where the message points, 0 for the whole file
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadMoleData : public testing::TestWithParam<BadCase> {};

TEST_P(BadMoleData, NamesTheFileAndLine) {
    const BadCase& c = GetParam();
    MoleMaterial m;
    if (c.text.isEmpty())
        m.remove(c.file);
    else
        m.write(c.file, c.text);
    try {
        MoleData::load(m.base());
        FAIL() << "loaded";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), c.file);
        EXPECT_EQ(e.line(), c.line);
        EXPECT_TRUE(e.message().contains(testSupport::shownPath(c.file)))
            << e.message().toStdString();
    }
}

const QString nineteen = QStringLiteral("44\n").repeated(19);

INSTANTIATE_TEST_SUITE_P(
    Files, BadMoleData,
    testing::Values(BadCase{"MassesMissing", massesFile, {}, 0},
                    BadCase{"NineteenMasses", massesFile, nineteen, 20},
                    BadCase{"NotANumber", massesFile, nineteen + QStringLiteral("四十四\n"), 20},
                    BadCase{"ZeroMass", massesFile, QStringLiteral("44\n0\n") + nineteen, 2},
                    BadCase{"NegativeMass", massesFile, QStringLiteral("-44\n") + nineteen, 1},
                    BadCase{"HugeMass", massesFile, QStringLiteral("1e30\n") + nineteen, 1},
                    BadCase{"TextsMissing", textsFile, {}, 0},
                    BadCase{"NineteenTexts", textsFile,
                            QStringLiteral("水素 (H2) について空欄の値を求めよ\n").repeated(19),
                            19},
                    BadCase{"EmptyText", textsFile,
                            QStringLiteral("\n") + QStringLiteral("x\n").repeated(19), 1}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// The texts of the files go through the same reading and checks.
TEST(MoleData, TextsAreReadAndCheckedAsTheFilesAre) {
    const QString texts = QStringLiteral("水素 (H2) について空欄の値を求めよ\n").repeated(20);
    const MoleData data = MoleData::fromTexts(QStringLiteral("2\n").repeated(20), texts);
    EXPECT_EQ(data.molarMass(20), 2.0f);
    EXPECT_EQ(data.questionText(1), QStringLiteral("水素 (H₂) について空欄の値を求めよ"));
    try {
        MoleData::fromTexts(nineteen + QStringLiteral("0\n"), texts);
        FAIL() << "read";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), massesFile);
        EXPECT_EQ(e.line(), 20);
    }
}

} // namespace
