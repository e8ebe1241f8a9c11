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
                            QStringLiteral("26\n").repeated(15) + QStringLiteral("\n\n"));
    m.write(textsFile,
            QStringLiteral("二酸化炭素 (CO2) について空欄の値を求めよ\n"
                           "塩化水素 (HCl) について空欄の値を求めよ\n"
                           "水素 (H2) について空欄の値を求めよ\n"
                           "窒素 (N2) について空欄の値を求めよ\n"
                           "アンモニア (NH3) について空欄の値を求めよ\n") +
                QStringLiteral("アセチレン (C2H2) について空欄の値を求めよ\n").repeated(15));
    const MoleData data = MoleData::load(m.base());
    EXPECT_EQ(data.molarMass(1), 44.0f);
    EXPECT_EQ(data.molarMass(2), 36.5f);
    EXPECT_EQ(data.molarMass(4), 28.0f);
    EXPECT_EQ(data.molarMass(20), 26.0f);
    // Counts in the formula are read as subscripts.
    EXPECT_EQ(data.questionText(12), QStringLiteral("アセチレン (C₂H₂) について空欄の値を求めよ"));
}

struct BadCase {
    std::string name;
    QString file;
    QString text;        // empty: the file is missing
    int line;            // where the message points, 0 for the whole file
    QString blamed = {}; // the file the message names, when not the one spoilt
};

// The good files of MoleMaterial, up to substance n; `plus` added to each mass.
QString massesUpTo(int n, int plus = 0) {
    QString masses;
    for (int s = 1; s <= n; ++s)
        masses += QStringLiteral("%1\n").arg(MoleMaterial::mass(s) + plus);
    return masses;
}
QString textsUpTo(int n) {
    QString texts;
    for (int s = 1; s <= n; ++s)
        texts += MoleMaterial::text(s) + u'\n';
    return texts;
}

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
        const QString blamed = c.blamed.isEmpty() ? c.file : c.blamed;
        EXPECT_EQ(e.file(), blamed) << e.message().toStdString();
        EXPECT_EQ(e.line(), c.line) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(testSupport::shownPath(blamed)))
            << e.message().toStdString();
    }
}

const QString nineteen = QStringLiteral("44\n").repeated(19);

INSTANTIATE_TEST_SUITE_P(
    Files, BadMoleData,
    testing::Values(
        BadCase{"MassesMissing", massesFile, {}, 0},
        BadCase{"NineteenMasses", massesFile, nineteen, 20},
        BadCase{"NotANumber", massesFile, nineteen + QStringLiteral("四十四\n"), 20},
        BadCase{"ZeroMass", massesFile, QStringLiteral("44\n0\n") + nineteen, 2},
        BadCase{"NegativeMass", massesFile, QStringLiteral("-44\n") + nineteen, 1},
        BadCase{"HugeMass", massesFile, QStringLiteral("1e30\n") + nineteen, 1},
        BadCase{"TextsMissing", textsFile, {}, 0},
        BadCase{"NineteenTexts", textsFile, textsUpTo(19), 19},
        BadCase{"EmptyText", textsFile, QStringLiteral("\n") + QStringLiteral("x\n").repeated(19),
                1},
        // A record more would shift every later one; blank lines
        // at the end are fine (ReadsMassesAndStripTexts).
        BadCase{"AMassTooMany", massesFile, massesUpTo(20) + QStringLiteral("44\n"), 21},
        // A field too many on line 1 moves every mass onto the next substance.
        BadCase{"AFieldTooManyOnLineOne", massesFile,
                QStringLiteral("14,99\n") + massesUpTo(20).mid(3), 20},
        BadCase{"ATextTooMany", textsFile, textsUpTo(20) + MoleMaterial::text(1) + u'\n', 21},
        // A doubled first line pairs substance 2's mass with substance 1's formula.
        BadCase{"TheFirstTextTwice", textsFile, MoleMaterial::text(1) + u'\n' + textsUpTo(19), 2,
                massesFile},
        // Masses that are not their formulas', by any amount.
        BadCase{"EveryMassPlusTwo", massesFile, massesUpTo(20, 2), 1},
        BadCase{"AFormulaTypedWrong", textsFile,
                QStringLiteral("物質1 (COO) について空欄の値を求めよ\n") +
                    textsUpTo(20).section(u'\n', 1),
                1, massesFile},
        BadCase{"AFormulaThatCannotBeRead", textsFile,
                QStringLiteral("物質1 (H99999999999) について空欄の値を求めよ\n") +
                    textsUpTo(20).section(u'\n', 1),
                1},
        BadCase{"NoFormula", textsFile,
                QStringLiteral("物質1について空欄の値を求めよ\n") + textsUpTo(20).section(u'\n', 1),
                1},
        BadCase{"AnElementOffTheStrip", textsFile,
                QStringLiteral("物質1 (Na2) について空欄の値を求めよ\n") +
                    textsUpTo(20).section(u'\n', 1),
                1}),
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
