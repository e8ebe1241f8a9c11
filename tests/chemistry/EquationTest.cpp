// Reading an equation as the material writes it, its condition over the
// arrow, and whether it balances in lowest terms.
#include "chemistry/Equation.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using chemistry::readEquation;

namespace {

struct EquationCase {
    const char* text;
    const char* terms;     // "coefficient formula" each, left then right; empty: refused
    const char* condition; // as read
    const char* fault;     // what balanceFault says in part; empty: balanced
};

void PrintTo(const EquationCase& c, std::ostream* os) {
    *os << c.text;
}

std::string termsOf(const chemistry::Equation& e) {
    std::string out;
    for (const chemistry::Term& t : e.terms())
        out += (out.empty() ? "" : " ") + std::to_string(t.coefficient) + t.formula.toStdString();
    return out;
}

class EquationReadTest : public testing::TestWithParam<EquationCase> {};

TEST_P(EquationReadTest, ReadsTermsConditionAndBalance) {
    const EquationCase& c = GetParam();
    const chemistry::EquationReading r = readEquation(QString::fromUtf8(c.text));
    if (std::string(c.terms).empty()) {
        EXPECT_FALSE(r.ok());
        return;
    }
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(termsOf(r.equation), c.terms);
    EXPECT_EQ(r.equation.condition, QString::fromUtf8(c.condition));
    const QString fault = chemistry::balanceFault(r.equation);
    if (std::string(c.fault).empty()) {
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    } else {
        EXPECT_TRUE(fault.contains(QString::fromUtf8(c.fault))) << fault.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Equations, EquationReadTest,
    testing::Values(EquationCase{"N2 + 3H2 → 2NH3", "1N2 3H2 2NH3", "", ""},
                    EquationCase{"N2 + 3H2 →（触媒） 2NH3", "1N2 3H2 2NH3", "触媒", ""},
                    EquationCase{"3O2 →（放電）2O3", "3O2 2O3", "放電", ""},
                    EquationCase{"C3H8 → CH4 + C2H4", "1C3H8 1CH4 1C2H4", "", ""},
                    EquationCase{"2NH3 + 3Cl2 → N2 + 6HCl", "2NH3 3Cl2 1N2 6HCl", "", ""},
                    // Balanced but not in lowest terms, and not balanced at all.
                    EquationCase{"4H2 + 2O2 → 4H2O", "4H2 2O2 4H2O", "", "2 で割り切れます"},
                    EquationCase{"3NH3 + 3Cl2 → N2 + 6HCl", "3NH3 3Cl2 1N2 6HCl", "",
                                 "H の原子の数が左辺 9、右辺 6"},
                    EquationCase{"H2 + O2 → H2O2 + O3", "1H2 1O2 1H2O2 1O3", "", "O の原子の数"},
                    // Refused: no arrow, two arrows, a condition not after the arrow, a
                    // coefficient of 1 written out, a formula that does not read.
                    EquationCase{"N2 + 3H2 = 2NH3", "", "", ""},
                    EquationCase{"A → B → C", "", "", ""},
                    EquationCase{"N2 + 3H2（触媒） → 2NH3", "", "", ""},
                    EquationCase{"1N2 + 3H2 → 2NH3", "", "", ""},
                    EquationCase{"N2 + 3Hx → 2NH3", "", "", ""},
                    EquationCase{"N2 + → 2NH3", "", "", ""}, EquationCase{"→", "", "", ""}),
    [](const testing::TestParamInfo<EquationCase>& info) {
        return "Case" + std::to_string(info.index);
    });

} // namespace
