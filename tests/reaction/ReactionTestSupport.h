#pragma once

#include "calculator/Calculator.h"
#include "reaction/ReactionData.h"
#include "support/ScriptedRandom.h"

#include <QString>

// Helpers shared by the reaction tests; none of them goes through the code
// under test to build what it expects.
namespace reactionTest {

using testSupport::ScriptedRandom;

// The three files' texts of small data whose numbers the cases below are
// worked out from. Every fact the files state twice agrees, as the reader
// demands: each mass is its formula's, each reaction balances and is the
// equation shown.
//   substances 1 CO2 (44), 2 H2O (18), 3 C3H5N (55), 4 C (12), 5 O2 (32),
//   6 H4O2 (36: two waters, made up so that a reaction has two columns),
//   7 H2 (2), 8 C3H9N (59), 9 CH4 (16), 10..20 H2 again;
//   reaction 1 CO2 → C + O2; 2 2H2O → H4O2; 3 C3H5N + 2H2 → C3H9N;
//   4..13 CH4 + 2O2 → CO2 + 2H2O.
struct FixtureTexts {
    QString molarMasses;
    QString reactions;
    QString pictureTexts;
};

inline FixtureTexts fixtureTexts() {
    using reaction::ReactionData;
    FixtureTexts t;
    const int fillers = ReactionData::substanceCount - 9;
    t.molarMasses = QStringLiteral("44\n18\n55\n12\n32\n36\n2\n59\n16\n") +
                    QStringLiteral("2\n").repeated(fillers);
    t.reactions = QStringLiteral("3,1,1,1,4,1,5\n2,2,2,1,6\n3,1,3,2,7,1,8\n") +
                  QStringLiteral("4,1,9,2,5,1,1,2,2\n").repeated(ReactionData::reactionCount - 3);
    t.pictureTexts =
        QStringLiteral("\"二酸化炭素\",\"CO2\"\n\"水\",\"H2O\"\n"
                       "\"プロピオノニトリル\",\"C3H5N\"\n\"炭素\",\"C\"\n"
                       "\"酸素\",\"O2\"\n\"水の二量体\",\"H4O2\"\n"
                       "\"水素\",\"H2\"\n\"プロピルアミン\",\"C3H9N\"\n"
                       "\"メタン\",\"CH4\"\n") +
        QStringLiteral("\"水素\",\"H2\"\n").repeated(fillers) +
        QStringLiteral("\"CO2 → C + O2\"\n\"2H2O → H4O2\"\n"
                       "\"C3H5N + 2H2 → C3H9N\"\n") +
        QStringLiteral("\"CH4 + 2O2 → CO2 + 2H2O\"\n").repeated(ReactionData::reactionCount - 3);
    return t;
}

inline reaction::ReactionData fromTexts(const FixtureTexts& t) {
    return reaction::ReactionData::fromTexts(t.molarMasses, t.reactions, t.pictureTexts);
}

inline reaction::ReactionData fixtureData() {
    return fromTexts(fixtureTexts());
}

// The value in [0, 1) that draws question q of 39.
inline double questionValue(int q) {
    return (q - 0.5) / 39;
}
// The value that draws column k of n as the given one.
inline double columnValue(int k, int n) {
    return (k - 0.5) / n;
}
// The value that draws the amount r (1..9; 0.2 × r moles per coefficient,
// 1.8 and 11/6 for 9).
inline double amountValue(int r) {
    return (r - 0.5) / 10;
}

// Clicks calculator keys for a text typed on it: digits, "." and, for a
// leading "-", 0 − … = so the entry becomes the negative result.
inline void typeOn(calculator::Calculator& calc, const QString& text) {
    using K = calculator::Calculator;
    const bool negative = text.startsWith(u'-');
    if (negative)
        calc.pressKey(K::Minus); // 0 − …
    for (const QChar ch : negative ? text.mid(1) : text)
        calc.pressKey(ch == u'.' ? K::Point : ch.digitValue());
    if (negative)
        calc.pressKey(K::Equals);
}

} // namespace reactionTest
