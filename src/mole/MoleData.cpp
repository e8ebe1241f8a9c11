/*
 * Loads and checks the mole screen's two data files. readMolarMasses stores each mass with the
 * line it came from. readQuestionTexts then finds the formula in each question text, reads it, and
 * works its molar mass out from the atomic weights. It compares that mass with the stored one, so
 * the masses must be read first, as load and fromTexts both do. The checks in readQuestionTexts
 * throw util::DataError naming the file and the line at fault.
 */
#include "MoleData.h"

#include "MolePaths.h"
#include "chemistry/ChemicalFormula.h"
#include "util/DataError.h"
#include "util/DataFile.h"

#include <optional>
#include <stdexcept>

namespace mole {

using util::DataFile;

// Maps substance 1..20 onto array slot 0..19; 0, 21 or any other value throws std::out_of_range
// rather than reading past the arrays.
std::size_t MoleData::index(int s) {
    if (s < 1 || s > substanceCount)
        throw std::out_of_range("mole substance out of range");
    return static_cast<std::size_t>(s - 1);
}

void MoleData::readMolarMasses(DataFile f) {
    for (int s = 1; s <= substanceCount; ++s) {
        const double v = f.real();
        // Written as !(v > 0) so that a NaN, for which every comparison is false, fails along with
        // zero and negatives.
        if (!(v > 0))
            f.fail(QStringLiteral("分子量は正の数でなければなりません（%1 があります）")
                       .arg(QString::number(v)));
        if (v > maxMolarMass)
            f.fail(QStringLiteral("分子量 %1 は大きすぎます（%2 以下）")
                       .arg(QString::number(v), QString::number(maxMolarMass)));
        // Narrowed to float here; the later agreement check compares this single-precision value,
        // widened back to double, with the formula's mass.
        masses_[index(s)] = static_cast<float>(v);
        // Kept so that a disagreement found later, while the question texts are read, can point at
        // this mass's line.
        massLines_[index(s)] = f.fieldLineNumber();
    }
    f.expectEnd(substanceCount, QStringLiteral("分子量"), [](DataFile& file) { file.real(); });
}

void MoleData::readQuestionTexts(DataFile f) {
    // Every line first, so that a file cut short is reported as cut, not by
    // the half line it ends with.
    std::array<QString, substanceCount> lines;
    // The line of each text, so that a fault found in the second pass names where the text stands.
    std::array<int, substanceCount> lineNumbers{};
    for (int s = 1; s <= substanceCount; ++s) {
        lines[index(s)] = f.line().trimmed();
        lineNumbers[index(s)] = f.fieldLineNumber();
    }
    f.expectEnd(substanceCount, QStringLiteral("問題文"), [](DataFile& file) { file.line(); });
    // Each text must be non-empty, hold a formula before について, have a formula that reads, use only
    // elements on the atomic-weight strip, and match its stated mass.
    for (int s = 1; s <= substanceCount; ++s) {
        const QString& line = lines[index(s)];
        const auto fail = [&](const QString& problem) {
            throw util::DataError(paths::questionTexts(), lineNumbers[index(s)], problem);
        };
        if (line.isEmpty())
            fail(QStringLiteral("問題文が空です"));
        const QString formula = formulaOf(line);
        if (formula.isEmpty())
            fail(QStringLiteral("問題文「%1」に「名前 (化学式) について」の形の化学式がありません")
                     .arg(line));
        const chemistry::FormulaReading reading = chemistry::readFormula(formula);
        if (!reading.ok)
            fail(QStringLiteral("化学式「%1」を読めません（%2）").arg(formula, reading.error));
        const std::optional<double> mass = chemistry::molarMassOf(formula);
        if (!mass)
            fail(QStringLiteral("化学式「%1」に原子量の帯にない元素があります").arg(formula));
        // The file of masses states each molar mass again: both must agree.
        const double stated = masses_[index(s)];
        // This fault is charged to the masses file at the mass's line, while the message also
        // names the question line whose formula gave the other value.
        if (!chemistry::statedMassAgrees(stated, *mass))
            throw util::DataError(paths::molarMasses(), massLines_[index(s)],
                                  QStringLiteral("物質 %1 の分子量 %2 は、問題文.dat %3 "
                                                 "行目の化学式 %4 から求めた %5 と合いません")
                                      .arg(s)
                                      .arg(QString::number(stated),
                                           QString::number(lineNumbers[index(s)]), formula,
                                           QString::number(*mass)));
        // The stored text shows the formula's digits as subscripts, CO2 as CO₂, as questionText's
        // example shows.
        texts_[index(s)] = chemistry::withSubscripts(line);
    }
}

// Scans back from the closing parenthesis, counting depth, until the matching one opens. "水酸化カルシウム
// (Ca(OH)2) について": ')' depth 1, ')' 2, '(' 1, '(' 0, which returns "Ca(OH)2". Unbalanced
// parentheses fall through to an empty result.
QString MoleData::formulaOf(const QString& text) {
    // "水素 (H2) について…": the formula fills the parentheses that close
    // just before について, and may hold parentheses of its own.
    const qsizetype about = text.indexOf(QStringLiteral("について"));
    if (about < 0)
        return {};
    const QString before = text.left(about).trimmed();
    if (!before.endsWith(u')'))
        return {};
    int depth = 0;
    for (qsizetype i = before.size() - 1; i >= 0; --i) {
        if (before[i] == u')')
            ++depth;
        else if (before[i] == u'(' && --depth == 0)
            return before.mid(i + 1, before.size() - i - 2).trimmed();
    }
    return {};
}

MoleData MoleData::load(const QString& basePath) {
    MoleData data;
    data.readMolarMasses(DataFile(basePath, paths::molarMasses()));
    data.readQuestionTexts(DataFile(basePath, paths::questionTexts()));
    return data;
}

MoleData MoleData::fromTexts(const QString& molarMasses, const QString& questionTexts) {
    MoleData data;
    data.readMolarMasses(DataFile::fromText(paths::molarMasses(), molarMasses));
    data.readQuestionTexts(DataFile::fromText(paths::questionTexts(), questionTexts));
    return data;
}

} // namespace mole
