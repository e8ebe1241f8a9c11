/*
 * Loads the 65 balancing problems from four text files and checks them, so that a bad file throws
 * a DataError before the screen uses it. load and fromTexts fill one vector of Problem by running
 * the same four readers in a fixed order. readPositions sets each problem's boxes. readTitles sets
 * the titles. readAnswers reads exactly as many coefficients as the problem has boxes and notes
 * the line where each key starts. readSubstances parses both sides, matches formulas to boxes and
 * calls checkBalanced with that line, so balance errors point into 正解.dat. Only load also checks
 * the equation pictures.
 */
#include "CoefficientData.h"

#include "CoefficientPaths.h"
#include "chemistry/Elements.h"
#include "util/DataError.h"
#include "util/DataFile.h"
#include "util/HalfWidth.h"
#include "util/MaterialPath.h"
#include "util/PictureFile.h"

#include <map>
#include <numeric>
#include <stdexcept>

namespace coefficient {

using util::DataError;
using util::DataFile;

namespace {

// Every box must lie inside the 751 × 501 client area to be seen and clicked.
constexpr QRect clientArea(0, 0, 751, 501);

// p is the 1-based problem number that starts every message.
QString problemLabel(int p) {
    return QStringLiteral("第 %1 問: ").arg(p);
}

void readPositions(DataFile& f, std::vector<Problem>& problems) {
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const int p = static_cast<int>(i) + 1;
        // Each problem's record is a box count in 0..maxBoxes followed by that many x, y pairs.
        const int count = f.integer(0, CoefficientData::maxBoxes);
        for (int j = 1; j <= count; ++j) {
            const int x = f.integer();
            const int y = f.integer();
            // The offset is relative to equationCorner: x = 10, y = 20 gives a 48 × 38 box at (47,
            // 116).
            const QRect box(CoefficientData::equationCorner + QPoint(x, y),
                            CoefficientData::boxSize);
            // The whole box must lie inside the area. With the corner at (37, 96), the largest
            // offsets allowed are x = 666 (37 + 666 + 47 = 750) and y = 367.
            if (!clientArea.contains(box))
                f.fail(problemLabel(p) + QStringLiteral("係数欄 %1 の位置 (%2, %3) は画面の外です")
                                             .arg(j)
                                             .arg(x)
                                             .arg(y));
            // The raw offset is stored, not the screen rectangle, and this vector's size becomes
            // boxCount for the later readers.
            problems[i].boxPositions.emplace_back(x, y);
        }
    }
    // The lambda consumes one extra record of the same shape, a count then 2 × count integers, for
    // anything past the last problem.
    f.expectEnd(CoefficientData::problemCount, QStringLiteral("問題"), [](DataFile& file) {
        const int count = file.integer(0, CoefficientData::maxBoxes);
        for (int j = 0; j < 2 * count; ++j)
            file.integer();
    });
}

void readTitles(DataFile& f, std::vector<Problem>& problems) {
    for (Problem& problem : problems)
        problem.title = f.line();
    // A line put in or doubled would move every later title onto another
    // problem's equation.
    f.expectEnd(CoefficientData::problemCount, QStringLiteral("問題の題名"),
                [](DataFile& file) { file.line(); });
}

void readAnswers(DataFile& f, std::vector<Problem>& problems, std::vector<int>& lines) {
    for (Problem& problem : problems) {
        // The line is taken before the first coefficient, so checkBalanced can name where this
        // problem's key begins.
        lines.push_back(f.lineNumber());
        // The count comes from 座標.dat, which is why positions must be read first; a problem with
        // no boxes reads nothing here.
        for (int j = 1; j <= problem.boxCount(); ++j)
            problem.correct.push_back(f.integer(1, CoefficientData::maxCoefficient));
    }
    // Each problem takes as many coefficients as 座標.dat gives it boxes, so
    // anything left over is a key too many, whatever its length.
    f.expectEnd(CoefficientData::problemCount, QStringLiteral("問題の正解"));
}

// A field of 物質.dat that ends a side: one that reads as the number 0.
bool endsSide(const QString& field) {
    bool ok = false;
    const double value = field.trimmed().toDouble(&ok);
    return ok && value == 0;
}

Side readSide(DataFile& f, int p, const QString& sideName) {
    Side side;
    // Fields are read until the first zero field, so each side of 物質.dat is closed by its own 0.
    for (QString field = f.text(); !endsSide(field); field = f.text()) {
        // The check comes before the add, so the 21st formula on a side fails.
        if (side.formulas.size() >= CoefficientData::maxFormulasPerSide)
            f.fail(problemLabel(p) + QStringLiteral("%1の化学式が %2 個を超えています")
                                         .arg(sideName)
                                         .arg(CoefficientData::maxFormulasPerSide));
        const ParsedFormula parsed = parseFormula(field);
        if (!parsed.ok())
            f.fail(problemLabel(p) +
                   QStringLiteral("化学式「%1」を読めません: %2").arg(field, parsed.error));
        // Symbols are made half-width only for the lookup; the parsed symbol is kept as written.
        for (const ElementCount& e : parsed.elements)
            if (!chemistry::isElementSymbol(util::toHalfWidth(e.symbol)))
                f.fail(problemLabel(p) +
                       QStringLiteral("化学式「%1」を読めません: %2 は元素記号ではありません")
                           .arg(field, e.symbol));
        if (parsed.elements.size() > CoefficientData::maxElementsPerSubstance)
            f.fail(problemLabel(p) + QStringLiteral("化学式「%1」の元素が %2 種類を超えています")
                                         .arg(field)
                                         .arg(CoefficientData::maxElementsPerSubstance));
        // formulas[k] and elements[k] stay aligned, one entry per formula in box order.
        side.formulas << field;
        side.elements.push_back(parsed.elements);
    }
    // A side whose first field is already 0 is refused.
    if (side.formulas.isEmpty())
        f.fail(problemLabel(p) + QStringLiteral("%1に化学式がありません").arg(sideName));
    return side;
}

// Distinct symbols are collected as QStrings in the order they are first seen; the count is what
// limits the atom table.
int leftElementCount(const Side& left) {
    QStringList seen;
    for (const auto& elements : left.elements)
        for (const ElementCount& e : elements)
            if (!seen.contains(e.symbol))
                seen << e.symbol;
    return static_cast<int>(seen.size());
}

// Atoms of each element on one side, with the given coefficients from `first` on.
std::map<QString, long long> atomsOf(const Side& side, const std::vector<int>& correct,
                                     std::size_t first) {
    std::map<QString, long long> atoms;
    for (std::size_t k = 0; k < side.elements.size(); ++k)
        for (const ElementCount& e : side.elements[k])
            atoms[e.symbol] += static_cast<long long>(correct[first + k]) * e.atoms;
    return atoms;
}

// The answer key must balance its equation. A coefficient too many or too few
// in 正解.dat moves every later one into another box, and every field still
// lies in 1..8: only the atom counts show it.
void checkBalanced(const Problem& problem, int p, int line) {
    const auto left = atomsOf(problem.left, problem.correct, 0);
    const auto right = atomsOf(problem.right, problem.correct, problem.left.elements.size());
    // An element missing from the right side counts as 0 there, so it shows up as a mismatch.
    for (const auto& [symbol, n] : left) {
        const auto it = right.find(symbol);
        const long long m = it == right.end() ? 0 : it->second;
        if (n != m)
            throw DataError(paths::answers(), line,
                            problemLabel(p) +
                                QStringLiteral("正解の係数では %1 の原子の数が左辺 %2、右辺 %3 "
                                               "で合いません")
                                    .arg(symbol)
                                    .arg(n)
                                    .arg(m));
    }
    // The first loop only covered left elements, so this one catches elements found only on the
    // right.
    for (const auto& [symbol, m] : right)
        if (!left.contains(symbol))
            throw DataError(paths::answers(), line,
                            problemLabel(p) +
                                QStringLiteral("右辺の %1 が左辺にありません").arg(symbol));
    // A key that can be divided balances too, but the learner who enters the
    // smallest whole coefficients would be marked wrong in every box.
    int divisor = 0;
    // gcd(0, c) is c, so the first coefficient seeds the divisor. For a key of 4, 2, 4 the divisor
    // is 2 and the lowest key is 2, 1, 2.
    for (int c : problem.correct)
        divisor = std::gcd(divisor, c);
    // A divisor of 1 means the key is already in lowest terms.
    if (divisor > 1) {
        QStringList key;
        QStringList lowest;
        for (int c : problem.correct) {
            key << QString::number(c);
            lowest << QString::number(c / divisor);
        }
        throw DataError(
            paths::answers(), line,
            problemLabel(p) +
                QStringLiteral(
                    "正解の係数 %1 はどれも %2 で割り切れます（最も簡単な整数の比は %3）")
                    .arg(key.join(QStringLiteral(", ")))
                    .arg(divisor)
                    .arg(lowest.join(QStringLiteral(", "))));
    }
}

void readSubstances(DataFile& f, std::vector<Problem>& problems,
                    const std::vector<int>& answerLines) {
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const int p = static_cast<int>(i) + 1;
        Problem& problem = problems[i];
        problem.left = readSide(f, p, QStringLiteral("左辺"));
        problem.right = readSide(f, p, QStringLiteral("右辺"));
        const auto formulas = problem.left.formulas.size() + problem.right.formulas.size();
        // Every formula needs exactly one box; 座標.dat's path is named because either file may be
        // the one at fault.
        if (formulas != problem.boxCount())
            f.fail(problemLabel(p) +
                   QStringLiteral("化学式が %1 個ありますが、係数欄は %2 個です（%3）")
                       .arg(formulas)
                       .arg(problem.boxCount())
                       .arg(util::shownPath(paths::positions())));
        // Distinct left-hand elements become the table's rows, so they cannot exceed maxTableRows.
        if (leftElementCount(problem.left) > CoefficientData::maxTableRows)
            f.fail(problemLabel(p) + QStringLiteral("左辺の元素が %1 種類を超えています")
                                         .arg(CoefficientData::maxTableRows));
        // answerLines[i] exists only because readAnswers ran before this reader.
        checkBalanced(problem, p, answerLines[i]);
    }
    // A surplus record here is two sides, each skipped up to its zero field.
    f.expectEnd(CoefficientData::problemCount, QStringLiteral("問題"), [](DataFile& file) {
        for (int side = 0; side < 2; ++side)
            while (!endsSide(file.text())) {
            }
    });
}

} // namespace

CoefficientData CoefficientData::load(const QString& basePath) {
    CoefficientData data;
    // The vector is sized first, so every reader can index problems by position.
    data.problems_.resize(problemCount);
    // Read one after the other, in the order the counts need.
    {
        // Each DataFile lives in its own block and is closed before the next one opens.
        DataFile f(basePath, paths::positions());
        readPositions(f, data.problems_);
    }
    {
        DataFile f(basePath, paths::titles());
        readTitles(f, data.problems_);
    }
    std::vector<int> answerLines;
    {
        DataFile f(basePath, paths::answers());
        readAnswers(f, data.problems_, answerLines);
    }
    {
        DataFile f(basePath, paths::substances());
        readSubstances(f, data.problems_, answerLines);
    }
    // A problem without a picture it can show cannot be answered.
    for (int n = 1; n <= problemCount; ++n) {
        const QString picture = paths::equationPicture(n);
        const QString problem = util::pictureProblem(util::materialPath(basePath, picture));
        if (!problem.isEmpty())
            throw DataError(picture, 0, problem);
    }
    return data;
}

// fromTexts runs the same readers in the same order but skips the picture check.
CoefficientData CoefficientData::fromTexts(const QString& positions, const QString& titles,
                                           const QString& answers, const QString& substances) {
    CoefficientData data;
    data.problems_.resize(problemCount);
    DataFile p = DataFile::fromText(paths::positions(), positions);
    readPositions(p, data.problems_);
    DataFile t = DataFile::fromText(paths::titles(), titles);
    readTitles(t, data.problems_);
    std::vector<int> answerLines;
    DataFile a = DataFile::fromText(paths::answers(), answers);
    readAnswers(a, data.problems_, answerLines);
    DataFile s = DataFile::fromText(paths::substances(), substances);
    readSubstances(s, data.problems_, answerLines);
    return data;
}

const Problem& CoefficientData::problem(int n) const {
    // n is 1-based, so problem 1 is problems_[0].
    if (n < 1 || n > problemCount)
        throw std::out_of_range("coefficient problem out of range");
    return problems_[static_cast<std::size_t>(n - 1)];
}

} // namespace coefficient
