/*
 * Reads the coefficient problem table and decides whether each problem can be asked.
 * readProblemSource turns each meaningful line into a SourceProblem; problemFaults then reads
 * every formula with both chemicalComposition and the screen's parseFormula, requires the same
 * atom counts, checks the atom balance and uses rankOf to require that only one ratio of
 * coefficients balances the equation. problemSetFaults checks the set as a whole. screenFormula
 * gives the full-width-parenthesis spelling the screen's parser reads and the data files hold.
 */
#include "CoefficientProblems.h"

#include "ChemicalFormula.h"
#include "chemistry/Elements.h"
#include "coefficient/CoefficientData.h"
#include "coefficient/FormulaParser.h"

#include <QHash>
#include <QRegularExpression>

#include <map>
#include <numeric>
#include <set>

using coefficient::CoefficientData;
using coefficient::parseFormula;

namespace {

// A side is split at every '+', so an empty side or "A + + B" yields an empty formula, which
// chemicalComposition later rejects.
QStringList terms(const QString& side) {
    QStringList formulas;
    for (const QString& t : side.split(u'+'))
        formulas << t.trimmed();
    return formulas;
}

// Subscripts are one digit 2–9; one group in parentheses carries a multiplier 2–9.
bool writtenAsTheScreenReads(const QString& formula) {
    // "Ca(OH)2" and "Fe2(SO4)3" match; "C12H22O11" (two-digit count), "H1" (count 1) and "Mg(OH)"
    // (group without multiplier) do not.
    static const QRegularExpression notation(QStringLiteral(
        "^(?:[A-Z][a-z]?[2-9]?)*(?:\\((?:[A-Z][a-z]?[2-9]?)+\\)[2-9])?(?:[A-Z][a-z]?[2-9]?)*$"));
    return !formula.isEmpty() && notation.match(formula).hasMatch();
}

// The atoms the screen's parser counts, in the chemist's form.
std::map<QString, int> screenCounts(const QString& formula, QString& error) {
    // The formula gets full-width parentheses first, as the screen's parser reads it; the counts
    // go into a map so they compare with chemicalComposition's result by plain equality.
    const coefficient::ParsedFormula parsed = parseFormula(screenFormula(formula));
    error = parsed.error;
    std::map<QString, int> atoms;
    for (const coefficient::ElementCount& e : parsed.elements)
        atoms[e.symbol] = e.atoms;
    return atoms;
}

// Rank of an integer matrix, by fraction-free elimination.
int rankOf(std::vector<std::vector<long long>> m) {
    int rank = 0;
    const std::size_t columns = m.empty() ? 0 : m[0].size();
    for (std::size_t c = 0; c < columns && static_cast<std::size_t>(rank) < m.size(); ++c) {
        const auto r = static_cast<std::size_t>(rank);
        std::size_t pivot = r;
        // A column with no nonzero entry at or below the current row adds nothing to the rank and
        // is skipped.
        while (pivot < m.size() && m[pivot][c] == 0)
            ++pivot;
        if (pivot == m.size())
            continue;
        std::swap(m[r], m[pivot]);
        for (std::size_t i = r + 1; i < m.size(); ++i) {
            const long long a = m[r][c];
            const long long b = m[i][c];
            for (std::size_t k = 0; k < columns; ++k)
                m[i][k] = m[i][k] * a - m[r][k] * b;
            long long g = 0;
            for (long long v : m[i])
                g = std::gcd(g, v);
            if (g > 1)
                for (long long& v : m[i])
                    v /= g;
        }
        ++rank;
    }
    return rank;
}

} // namespace

std::vector<SourceProblem> readProblemSource(const QString& text, std::vector<Fault>& faults) {
    std::vector<SourceProblem> problems;
    for (const SourceLine& line : meaningfulLines(text).lines) {
        const QStringList parts = line.text.split(u'|');
        // A line needs exactly two '|' and one '→' in the middle field; a rejected line gets no
        // number, so numbers count accepted lines only.
        const QStringList sides = parts.size() == 3 ? parts[1].split(u'→') : QStringList();
        if (sides.size() != 2) {
            faults.push_back({problemSourceName, line.number,
                              QStringLiteral("「題名 | 左辺 → 右辺 | 係数」の形ではありません")});
            continue;
        }
        SourceProblem p;
        p.number = static_cast<int>(problems.size()) + 1;
        p.line = line.number;
        p.title = parts[0].trimmed();
        p.left = terms(sides[0]);
        p.right = terms(sides[1]);
        for (const QString& c : parts[2].split(u' ', Qt::SkipEmptyParts)) {
            bool ok = false;
            // A coefficient that does not parse is still pushed, as the 0 toInt returns, so the
            // coefficients stay aligned with the boxes; its fault is reported here.
            p.coefficients.push_back(c.toInt(&ok));
            if (!ok)
                faults.push_back({problemSourceName, line.number,
                                  QStringLiteral("係数「%1」は整数ではありません").arg(c)});
        }
        problems.push_back(p);
    }
    return problems;
}

QString screenFormula(const QString& formula) {
    QString text = formula;
    // Full-width U+FF08 and U+FF09 are the brackets the screen's parser reads; the Reader's isOpen
    // and isClose accept both widths.
    text.replace(u'(', QChar(0xFF08));
    text.replace(u')', QChar(0xFF09));
    return text;
}

QStringList problemFaults(const SourceProblem& problem) {
    QStringList faults;
    const QStringList formulas = problem.left + problem.right;
    const auto boxes = formulas.size();
    if (problem.title.isEmpty())
        faults << QStringLiteral("題名がありません");
    if (const QString fault = cp932Fault(problem.title); !fault.isEmpty())
        faults << fault;
    if (problem.left.isEmpty() || problem.right.isEmpty())
        faults << QStringLiteral("両辺に化学式が必要です");
    if (boxes > CoefficientData::maxBoxes)
        faults << QStringLiteral("係数欄が %1 個あります（%2 個まで）")
                      .arg(boxes)
                      .arg(CoefficientData::maxBoxes);
    // Stops on a count mismatch because the balance below indexes coefficients by formula
    // position.
    if (static_cast<qsizetype>(problem.coefficients.size()) != boxes) {
        faults << QStringLiteral("係数が %1 個、化学式が %2 個です")
                      .arg(problem.coefficients.size())
                      .arg(boxes);
        return faults;
    }
    int divisor = 0;
    for (int c : problem.coefficients) {
        if (c < 1 || c > CoefficientData::maxCoefficient)
            faults << QStringLiteral("係数 %1 は 1〜%2 の外です")
                          .arg(c)
                          .arg(CoefficientData::maxCoefficient);
        // gcd(0, c) is c, so divisor starts as the first coefficient; 2 2 4 leaves 2 and is
        // reported as not the smallest ratio.
        divisor = std::gcd(divisor, c);
    }
    if (divisor > 1)
        faults << QStringLiteral("係数が最小の整数比ではありません（すべて %1 で割れます）")
                      .arg(divisor);

    std::vector<std::map<QString, int>> compositions;
    for (const QString& f : formulas) {
        const Composition real = chemicalComposition(f);
        // A formula that cannot be read or names an unknown element ends the check, since the
        // balance needs every composition.
        if (!real.ok()) {
            faults << QStringLiteral("化学式「%1」: %2").arg(f, real.error);
            return faults;
        }
        for (const auto& [element, n] : real.atoms)
            if (!chemistry::isElementSymbol(element)) {
                faults << QStringLiteral("化学式「%1」の「%2」は元素記号ではありません")
                              .arg(f, element);
                return faults;
            }
        if (!writtenAsTheScreenReads(f))
            faults
                << QStringLiteral(
                       "化学式「%1」は画面の書き方（添字 2〜9、括弧は一組で倍数 2〜9）に合いません")
                       .arg(f);
        QString error;
        const std::map<QString, int> screen = screenCounts(f, error);
        if (!error.isEmpty())
            faults << QStringLiteral("化学式「%1」を画面が読めません: %2").arg(f, error);
        else if (screen != real.atoms)
            faults << QStringLiteral("化学式「%1」の原子数を画面が正しく数えません").arg(f);
        compositions.push_back(real.atoms);
    }

    std::set<QString> elements;
    std::set<QString> leftElements;
    for (std::size_t s = 0; s < compositions.size(); ++s)
        for (const auto& [element, n] : compositions[s]) {
            elements.insert(element);
            // The first left.size() compositions are the left-hand side; only their elements count
            // toward the atom table's rows.
            if (s < static_cast<std::size_t>(problem.left.size()))
                leftElements.insert(element);
        }
    if (leftElements.size() > CoefficientData::maxTableRows)
        faults << QStringLiteral("左辺の元素が %1 種類あります（%2 種類まで）")
                      .arg(leftElements.size())
                      .arg(CoefficientData::maxTableRows);

    // Atoms in = atoms out, element by element; the signed composition
    // matrix must leave exactly one direction of solutions, so no other set
    // of coefficients balances it too.
    std::vector<std::vector<long long>> matrix;
    for (const QString& element : elements) {
        std::vector<long long> row;
        long long balance = 0;
        for (std::size_t s = 0; s < compositions.size(); ++s) {
            const auto it = compositions[s].find(element);
            const long long n = it == compositions[s].end() ? 0 : it->second;
            // Left-hand atoms count positive and right-hand negative, so a balanced set sums to
            // zero: for 2H2 + O2 → 2H2O, H gives 2·2 − 2·2 = 0 and O gives 1·2 − 1·2 = 0.
            const long long sign = s < static_cast<std::size_t>(problem.left.size()) ? 1 : -1;
            row.push_back(sign * n);
            balance += sign * n * problem.coefficients[s];
        }
        if (balance != 0)
            faults << QStringLiteral("%1 の原子数が両辺で合いません（左辺 − 右辺 = %2）")
                          .arg(element)
                          .arg(balance);
        matrix.push_back(row);
    }
    // With one column per box, rank boxes − 1 leaves a one-dimensional solution space; together
    // with the gcd check the given coefficients are the only smallest answer.
    if (rankOf(matrix) != static_cast<int>(boxes) - 1)
        faults << QStringLiteral("係数の組が一通りに決まりません");
    return faults;
}

std::vector<Fault> problemSetFaults(const std::vector<SourceProblem>& problems, int expectedCount,
                                    int lastLine) {
    std::vector<Fault> faults;
    std::vector<int> lines;
    for (const SourceProblem& p : problems)
        lines.push_back(p.line);
    if (const auto fault = countFault(problemSourceName, lines, lastLine, expectedCount,
                                      QStringLiteral("問題"), QStringLiteral("題")))
        faults.push_back(*fault);
    QHash<QString, int> titleLines;
    for (const SourceProblem& p : problems) {
        // The first line with a title is remembered; each later repeat is reported at its own
        // line, naming that first line.
        if (const auto first = titleLines.constFind(p.title); first != titleLines.constEnd())
            faults.push_back({problemSourceName, p.line,
                              QStringLiteral("題名「%1」は %2 行目と同じです。題名は問題ごとに"
                                             "変えます")
                                  .arg(p.title)
                                  .arg(*first)});
        else
            titleLines.insert(p.title, p.line);
    }
    return faults;
}
