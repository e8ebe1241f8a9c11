/*
 * Loads the reaction exercise's three data files into tables used from index 1, and refuses
 * material whose files contradict one another. load and fromTexts run the same order: molar
 * masses, then reactions, then picture texts, each read from its own DataFile, and crossCheck
 * last, because it needs all three. Each reader records the line of every record so that
 * crossCheck can point a DataError at the file and line in question. The accessors pass every
 * index through checked, so anything outside 1..count throws out_of_range.
 */
#include "ReactionData.h"

#include "ReactionPaths.h"
#include "chemistry/ChemicalFormula.h"
#include "chemistry/Equation.h"
#include "util/DataError.h"
#include "util/DataFile.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace reaction {

using util::DataFile;

namespace {
// Above this a molar mass is no gas of the strip's elements; it also keeps
// every product of the table far inside the range of its texts.
constexpr double molarMassLimit = 10000;
} // namespace

// Slot 0 of every table is unused, so a valid n is returned unchanged as the index: checked(13,
// 13) gives 13, and checked(14, 13) or checked(0, 13) throws.
std::size_t ReactionData::checked(int n, int count) {
    if (n < 1 || n > count)
        throw std::out_of_range("reaction data index out of range");
    return static_cast<std::size_t>(n);
}

void ReactionData::readMolarMasses(DataFile f) {
    for (int s = 1; s <= substanceCount; ++s) {
        const double m = f.real();
        // Written as a negation so that 0, negatives, values at or above the limit, and a NaN
        // (which fails both comparisons) are all refused.
        if (!(m > 0 && m < molarMassLimit))
            f.fail(QStringLiteral("物質 %1 の分子量 %2 は 0 より大きく %3 未満でなければなりません")
                       .arg(s)
                       .arg(m)
                       .arg(molarMassLimit));
        // Narrowed to float only after the range check; crossCheck and the accessors see this
        // narrowed value.
        molarMasses_[static_cast<std::size_t>(s)] = static_cast<float>(m);
        // Taken after the field is read, so it is the line where this mass stands.
        massLines_[static_cast<std::size_t>(s)] = f.fieldLineNumber();
    }
    // The lambda reads one record of the same shape as the loop does, so expectEnd can tell
    // whether a further record follows the twenty.
    f.expectEnd(substanceCount, QStringLiteral("分子量"), [](DataFile& file) { file.real(); });
}

// Records of n, c1, s1, …, cn, sn; line ends and commas are interchangeable.
void ReactionData::readReactions(DataFile f) {
    // A lambda, so that the loop and expectEnd read records alike. The count is limited to
    // 1..maxSubstances, which keeps k inside the arrays of maxSubstances + 1. For example, "3, 1,
    // 5, 3, 7, 2, 9" is three substances: 1 × substance 5, 3 × substance 7 and 2 × substance 9.
    const auto readEntry = [](DataFile& file) {
        ReactionEntry entry;
        entry.substanceCount = file.integer(1, maxSubstances);
        for (int k = 1; k <= entry.substanceCount; ++k) {
            entry.coefficient[static_cast<std::size_t>(k)] = file.integer(1, INT16_MAX);
            entry.substanceNo[static_cast<std::size_t>(k)] = file.integer(1, substanceCount);
        }
        return entry;
    };
    for (int r = 1; r <= reactionCount; ++r) {
        reactions_[static_cast<std::size_t>(r)] = readEntry(f);
        // Taken after the whole record, so it is the line of the record's last field.
        reactionLines_[static_cast<std::size_t>(r)] = f.fieldLineNumber();
    }
    f.expectEnd(reactionCount, QStringLiteral("反応"), readEntry);
}

void ReactionData::readPictureTexts(DataFile f) {
    for (int s = 1; s <= substanceCount; ++s) {
        SubstanceText& text = substances_[static_cast<std::size_t>(s)];
        text.name = f.text();
        text.formula = f.text();
        if (text.name.isEmpty() || text.formula.isEmpty())
            f.fail(QStringLiteral("物質 %1 の名前か化学式が空です").arg(s));
        // A field too many or too few puts a name where a formula belongs.
        if (!chemistry::readFormula(text.formula).ok)
            f.fail(QStringLiteral("物質 %1 の化学式「%2」を読めません").arg(s).arg(text.formula));
        substanceLines_[static_cast<std::size_t>(s)] = f.fieldLineNumber();
    }
    // The equations follow all twenty substance records in the same file, one per reaction.
    for (int r = 1; r <= reactionCount; ++r) {
        QString& equation = equations_[static_cast<std::size_t>(r)];
        equation = f.text();
        if (equation.isEmpty())
            f.fail(QStringLiteral("反応 %1 の反応式が空です").arg(r));
        equationLines_[static_cast<std::size_t>(r)] = f.fieldLineNumber();
    }
    f.expectEnd(reactionCount, QStringLiteral("反応式"), [](DataFile& file) { file.text(); });
}

// The three files state some facts twice: a molar mass and its substance's
// formula, a reaction's coefficients and substances and the equation shown
// above its table. Where they disagree the screen would show one thing and
// judge by another, so the material is refused, naming both.
void ReactionData::crossCheck() const {
    for (int s = 1; s <= substanceCount; ++s) {
        const QString& formula = substance(s).formula;
        // An empty optional means that some element of the formula has no weight on the strip.
        const std::optional<double> mass = chemistry::molarMassOf(formula);
        if (!mass)
            throw util::DataError(
                paths::pictureTexts(), substanceLines_[static_cast<std::size_t>(s)],
                QStringLiteral("物質 %1 の化学式「%2」に原子量の帯にない元素があります")
                    .arg(s)
                    .arg(formula));
        // The formula has already been read, so a disagreement is blamed on the stated mass and
        // reported at its line in the molar-mass file.
        if (!chemistry::statedMassAgrees(molarMassOf(s), *mass))
            throw util::DataError(
                paths::molarMasses(), massLines_[static_cast<std::size_t>(s)],
                QStringLiteral(
                    "物質 %1 の分子量 %2 は、名称.dat の化学式 %3 から求めた %4 と合いません")
                    .arg(s)
                    .arg(QString::number(molarMassOf(s)), formula, QString::number(*mass)));
    }
    for (int r = 1; r <= reactionCount; ++r)
        checkReaction(r);
}

void ReactionData::checkReaction(int r) const {
    const QString& text = equation(r);
    // The checks run in order: the equation must parse, then match the term count, then match each
    // term, then balance. Each fault throws at the first failure.
    const chemistry::EquationReading reading = chemistry::readEquation(text);
    if (!reading.ok())
        throw util::DataError(paths::pictureTexts(), equationLines_[static_cast<std::size_t>(r)],
                              QStringLiteral("反応 %1 の反応式「%2」を読めません（%3）")
                                  .arg(r)
                                  .arg(text, reading.error));
    const ReactionEntry& entry = reaction(r);
    const std::vector<chemistry::Term> terms = reading.equation.terms();
    const int line = reactionLines_[static_cast<std::size_t>(r)];
    // A count mismatch is reported in the reactions file, because the equation text is taken as
    // the shown truth.
    if (static_cast<int>(terms.size()) != entry.substanceCount)
        throw util::DataError(
            paths::reactions(), line,
            QStringLiteral(
                "反応 %1 の物質は %2 つですが、名称.dat の反応式「%3」には %4 つあります")
                .arg(r)
                .arg(entry.substanceCount)
                .arg(text)
                .arg(terms.size()));
    for (int k = 1; k <= entry.substanceCount; ++k) {
        // The equation's terms count from 0, while entry positions count from 1.
        const chemistry::Term& term = terms[static_cast<std::size_t>(k - 1)];
        const int c = entry.coefficient[static_cast<std::size_t>(k)];
        const QString& formula = substance(entry.substanceNo[static_cast<std::size_t>(k)]).formula;
        // The formulas are compared as exact text, so the formula in 名称.dat must be spelt exactly
        // as the equation writes it.
        if (c != term.coefficient || formula != term.formula)
            throw util::DataError(
                paths::reactions(), line,
                QStringLiteral("反応 %1 の %2 番目は係数 %3 の %4 ですが、名称.dat "
                               "の反応式「%5」では係数 %6 の %7 です")
                    .arg(r)
                    .arg(k)
                    .arg(c)
                    .arg(formula, text)
                    .arg(term.coefficient)
                    .arg(term.formula));
    }
    // An empty fault string means that the equation balances.
    if (const QString fault = chemistry::balanceFault(reading.equation); !fault.isEmpty())
        throw util::DataError(
            paths::reactions(), line,
            QStringLiteral("反応 %1「%2」は成り立ちません: %3").arg(r).arg(text, fault));
}

ReactionData ReactionData::load(const QString& basePath) {
    ReactionData data;
    data.readMolarMasses(DataFile(basePath, paths::molarMasses()));
    data.readReactions(DataFile(basePath, paths::reactions()));
    data.readPictureTexts(DataFile(basePath, paths::pictureTexts()));
    // The check runs only after all three files are read, because it reads from every table.
    data.crossCheck();
    return data;
}

ReactionData ReactionData::fromTexts(const QString& molarMasses, const QString& reactions,
                                     const QString& pictureTexts) {
    ReactionData data;
    data.readMolarMasses(DataFile::fromText(paths::molarMasses(), molarMasses));
    data.readReactions(DataFile::fromText(paths::reactions(), reactions));
    data.readPictureTexts(DataFile::fromText(paths::pictureTexts(), pictureTexts));
    // The same steps as load, with only the source of the text differing.
    data.crossCheck();
    return data;
}

} // namespace reaction
