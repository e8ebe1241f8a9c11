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
// worked out from: substances 1 CO2 (44), 2 H2O (18), 3 X (55), the rest 2.
// Reaction 1: CO2 alone; 2: 2 H2O, CO2; 3: X alone; 4..13: four columns.
struct FixtureTexts {
    QString molarMasses;
    QString reactions;
    QString pictureTexts;
};

inline FixtureTexts fixtureTexts() {
    using reaction::ReactionData;
    FixtureTexts t;
    t.molarMasses = QStringLiteral("44\n18\n55\n") +
                    QStringLiteral("2\n").repeated(ReactionData::substanceCount - 3);
    t.reactions = QStringLiteral("1,1,1\n2,2,2,1,1\n1,1,3\n") +
                  QStringLiteral("4,1,4,2,5,3,6,1,7\n").repeated(ReactionData::reactionCount - 3);
    t.pictureTexts = QStringLiteral("\"二酸化炭素\",\"CO2\"\n\"水\",\"H2O\"\n");
    for (int s = 3; s <= ReactionData::substanceCount; ++s)
        t.pictureTexts += QStringLiteral("\"物質%1\",\"X%1\"\n").arg(s);
    for (int r = 1; r <= ReactionData::reactionCount; ++r)
        t.pictureTexts += QStringLiteral("\"反応%1\"\n").arg(r);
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
