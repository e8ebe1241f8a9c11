/*
 * Reads chemical equations written with one →, with an optional full-width bracketed condition
 * just after the arrow and + between terms. Each side is split into coefficient and formula terms,
 * and readFormula must accept each formula. balanceFault then counts atoms on both sides through
 * atomsOf and checks that the coefficients share no common divisor. Errors come back as Japanese
 * text, and an empty text means success.
 */
#include "Equation.h"

#include "ChemicalFormula.h"

#include <QRegularExpression>

#include <map>
#include <numeric>

namespace chemistry {

namespace {

// A coefficient written before a formula: "3H2", "12CO2"; none means 1.
const QRegularExpression termPattern(QStringLiteral("^([0-9]*)(\\S+)$"));

// Terms are appended to terms in writing order. The first bad term ends the reading and its
// message is returned, and an empty string means every term was read.
QString readSide(const QString& text, std::vector<Term>& terms) {
    for (const QString& raw : text.split(u'+')) {
        const QString written = raw.trimmed();
        const QRegularExpressionMatch m = termPattern.match(written);
        if (!m.hasMatch())
            return QStringLiteral("「%1」は係数と化学式ではありません").arg(written);
        Term term;
        if (!m.captured(1).isEmpty()) {
            bool ok = false;
            term.coefficient = m.captured(1).toInt(&ok);
            // A written coefficient of 1 or 0 is rejected, so 1 is written only by leaving it out.
            // The range is 2 to 99.
            if (!ok || term.coefficient < 2 || term.coefficient > 99)
                return QStringLiteral("「%1」の係数が 2〜99 ではありません").arg(written);
        }
        term.formula = m.captured(2);
        const FormulaReading formula = readFormula(term.formula);
        if (!formula.ok)
            return QStringLiteral("化学式「%1」を読めません（%2）")
                .arg(term.formula, formula.error);
        terms.push_back(term);
    }
    return {};
}

// Multiplies each formula's atom counts by its coefficient; for example "2CO2" adds 2 to C and 4
// to O.
std::map<QString, int> atomsOf(const std::vector<Term>& side) {
    std::map<QString, int> atoms;
    for (const Term& term : side)
        for (const auto& [symbol, n] : readFormula(term.formula).atoms)
            atoms[symbol] += term.coefficient * n;
    return atoms;
}

} // namespace

std::vector<Term> Equation::terms() const {
    std::vector<Term> all = left;
    all.insert(all.end(), right.begin(), right.end());
    return all;
}

// Applies only when the first character after → (blanks skipped) is a full-width 「（」. For example,
// "N2 + 3H2 →（触媒） 2NH3" gives "N2 + 3H2 → 2NH3" and "触媒", and without a closing 「）」 the text comes
// back whole.
ConditionSplit splitCondition(const QString& text) {
    const qsizetype arrow = text.indexOf(u'→');
    if (arrow < 0 || !text.mid(arrow + 1).trimmed().startsWith(u'（'))
        return {text, {}};
    const qsizetype open = text.indexOf(u'（', arrow);
    const qsizetype close = text.indexOf(u'）', open);
    if (close < 0)
        return {text, {}};
    return {text.left(arrow + 1) + u' ' + text.mid(close + 1).trimmed(),
            text.mid(open + 1, close - open - 1).trimmed()};
}

EquationReading readEquation(const QString& written) {
    EquationReading reading;
    const ConditionSplit split = splitCondition(written);
    const QString& text = split.equation;
    // A full-width bracket left in the text after no condition was taken means it sits somewhere
    // other than right after the arrow, or it holds nothing.
    if (split.condition.isEmpty() && written.contains(u'（')) {
        reading.error = QStringLiteral("条件は矢印「→」のすぐ後に「（」「）」で書きます");
        return reading;
    }
    // With no arrow the split gives one side, and with two arrows it gives three, so both are
    // caught here.
    const QStringList sides = text.split(u'→');
    if (sides.size() != 2) {
        reading.error = QStringLiteral("矢印「→」が一つではありません");
        return reading;
    }
    reading.error = readSide(sides[0], reading.equation.left);
    if (reading.error.isEmpty())
        reading.error = readSide(sides[1], reading.equation.right);
    // On any error the half-read equation is cleared, so the caller never gets a partial equation.
    if (!reading.error.isEmpty())
        reading.equation = {};
    else
        reading.equation.condition = split.condition;
    return reading;
}

// right is not const because right[symbol] inserts a zero count for an element missing on the
// right, so a missing element compares as 0.
QString balanceFault(const Equation& equation) {
    const std::map<QString, int> left = atomsOf(equation.left);
    std::map<QString, int> right = atomsOf(equation.right);
    for (const auto& [symbol, n] : left) {
        if (right[symbol] != n)
            return QStringLiteral("%1 の原子の数が左辺 %2、右辺 %3 で合いません")
                .arg(symbol)
                .arg(n)
                .arg(right[symbol]);
    }
    // Finds elements that appear only on the right.
    for (const auto& [symbol, n] : right) {
        if (!left.count(symbol) && n != 0)
            return QStringLiteral("%1 の原子の数が左辺 0、右辺 %2 で合いません").arg(symbol).arg(n);
    }
    // gcd(0, c) is c, so the fold starts from the first coefficient; "4H2 + 2O2 → 4H2O" gives 2
    // and is rejected as not in lowest terms.
    int divisor = 0;
    for (const Term& term : equation.terms())
        divisor = std::gcd(divisor, term.coefficient);
    if (divisor > 1)
        return QStringLiteral("係数がどれも %1 で割り切れます（最も簡単な整数の比ではありません）")
            .arg(divisor);
    return {};
}

} // namespace chemistry
