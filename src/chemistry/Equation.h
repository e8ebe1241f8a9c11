#pragma once

#include <QString>

#include <vector>

namespace chemistry {

// One substance of an equation with its coefficient: "3H2" is 3 × H2.
struct Term {
    int coefficient = 1;
    QString formula; // as written, digits plain: "H2"
};

// An equation as written, its sides in writing order: "2NO + 2CO → N2 + 2CO2".
struct Equation {
    std::vector<Term> left;
    std::vector<Term> right;
    // What the reaction needs, written over the arrow: "触媒", "放電"; empty
    // for none.
    QString condition;

    // Every term, the left-hand side first, as a table's columns follow them.
    std::vector<Term> terms() const;
};

struct EquationReading {
    Equation equation;
    QString error; // in Japanese; empty when the text was read

    bool ok() const { return error.isEmpty(); }
};

// equation := side "→" condition? side     side := term ("+" term)*
// condition := "（" text "）"     term := coefficient? formula
// (blanks around "+" and "→" are free)
// "N2 + 3H2 →（触媒） 2NH3", "C3H8 → CH4 + C2H4". A formula must read as
// one (readFormula); a written coefficient is a whole number from 2 up.
EquationReading readEquation(const QString& text);

// The equation's text without its condition, and the condition alone:
// "N2 + 3H2 →（触媒） 2NH3" gives "N2 + 3H2 → 2NH3" and "触媒".
struct ConditionSplit {
    QString equation;
    QString condition;
};
ConditionSplit splitCondition(const QString& text);

// Why the equation is not balanced in lowest terms, in Japanese: the first
// element whose atoms differ between the sides, with both counts, or the
// common divisor of the coefficients; empty when it is balanced and cannot
// be divided.
QString balanceFault(const Equation& equation);

} // namespace chemistry
