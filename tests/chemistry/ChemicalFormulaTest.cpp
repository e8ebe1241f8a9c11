// Reading a molecular formula into atom counts, and the molar mass from the
// strip's weights.
#include "chemistry/ChemicalFormula.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

using chemistry::readFormula;

namespace {

// Each case gives a formula and either its atom counts or, when the map is empty, the index
// errorAt at which reading must be refused.
struct FormulaCase {
    std::string formula;
    std::map<std::string, int> atoms; // empty: the formula is refused
    int errorAt = 0;
};

void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << '"' << c.formula << '"';
}

class FormulaReadTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaReadTest, CountsAtomsOrPointsAtTheFault) {
    const FormulaCase& c = GetParam();
    const chemistry::FormulaReading r = readFormula(QString::fromStdString(c.formula));
    std::map<std::string, int> atoms;
    // Copying into a std::map keyed by std::string makes the comparison independent of the order
    // r.atoms keeps.
    for (const auto& [symbol, n] : r.atoms)
        atoms[symbol.toStdString()] = n;
    EXPECT_EQ(atoms, c.atoms);
    // Together with the map check above, this means a refused formula must also leave no counts
    // behind.
    EXPECT_EQ(r.ok, !c.atoms.empty());
    if (!r.ok) {
        EXPECT_EQ(r.errorAt, c.errorAt);
        EXPECT_FALSE(r.error.isEmpty());
    }
}

// Repeated symbols add up and a bracket multiplies: CH3COOH gives C 1+1 and H 3+1, and (CH3)2O
// gives H 3×2. A refused case points at the first bad character, e.g. 1 for the zero count of C0.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaReadTest,
    testing::Values(FormulaCase{"CO", {{"C", 1}, {"O", 1}}}, FormulaCase{"Cl2", {{"Cl", 2}}},
                    FormulaCase{"C3H8", {{"C", 3}, {"H", 8}}},
                    FormulaCase{"CH3COOH", {{"C", 2}, {"H", 4}, {"O", 2}}},
                    FormulaCase{"(CH3)2O", {{"C", 2}, {"H", 6}, {"O", 1}}},
                    FormulaCase{"C10H22", {{"C", 10}, {"H", 22}}}, FormulaCase{"", {}, 0},
                    FormulaCase{"co2", {}, 0}, FormulaCase{"C0", {}, 1}, FormulaCase{"(CH3", {}, 0},
                    FormulaCase{"CH3)", {}, 3}, FormulaCase{"C2H6-", {}, 4},
                    FormulaCase{"H99999", {}, 1},
                    // A capital and a small letter that no element has.
                    FormulaCase{"CHabc", {}, 1}, FormulaCase{"NaXe2Xy", {}, 5}));

TEST(MolarMass, FromTheStripWeights) {
    // EXPECT_EQ compares the doubles exactly, so the summed strip weights must come out at these
    // values to the last bit.
    EXPECT_EQ(chemistry::molarMassOf(QStringLiteral("CO2")), 44.0);
    EXPECT_EQ(chemistry::molarMassOf(QStringLiteral("HCl")), 36.5);
    EXPECT_EQ(chemistry::molarMassOf(QStringLiteral("SF6")), 146.0);
    // Sodium is not on the strip; a broken formula has no mass.
    EXPECT_FALSE(chemistry::molarMassOf(QStringLiteral("NaCl")).has_value());
    EXPECT_FALSE(chemistry::molarMassOf(QStringLiteral("C(")).has_value());
}

// Digits after a symbol or a closing bracket become subscript digits, one for each digit as in
// C₁₀; digits elsewhere in the sentence stay as they are.
TEST(Subscripts, OnlyTheCountsOfAFormula) {
    EXPECT_EQ(chemistry::withSubscripts(QStringLiteral("二酸化炭素 (CO2) について")),
              QStringLiteral("二酸化炭素 (CO₂) について"));
    EXPECT_EQ(chemistry::withSubscripts(QStringLiteral("(CH3)2O C10H22")),
              QStringLiteral("(CH₃)₂O C₁₀H₂₂"));
    EXPECT_EQ(chemistry::withSubscripts(QStringLiteral("第3問 2 mol")),
              QStringLiteral("第3問 2 mol"));
}

} // namespace
