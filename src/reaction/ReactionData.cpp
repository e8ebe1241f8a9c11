#include "ReactionData.h"

#include "ReactionPaths.h"
#include "chemistry/ChemicalFormula.h"
#include "util/DataFile.h"

#include <cstdint>
#include <stdexcept>

namespace reaction {

using util::DataFile;

namespace {
// Above this a molar mass is no gas of the strip's elements; it also keeps
// every product of the table far inside the range of its texts.
constexpr double molarMassLimit = 10000;
} // namespace

std::size_t ReactionData::checked(int n, int count) {
    if (n < 1 || n > count)
        throw std::out_of_range("reaction data index out of range");
    return static_cast<std::size_t>(n);
}

void ReactionData::readMolarMasses(DataFile f) {
    for (int s = 1; s <= substanceCount; ++s) {
        const double m = f.real();
        if (!(m > 0 && m < molarMassLimit))
            f.fail(QStringLiteral("物質 %1 の分子量 %2 は 0 より大きく %3 未満でなければなりません")
                       .arg(s)
                       .arg(m)
                       .arg(molarMassLimit));
        molarMasses_[static_cast<std::size_t>(s)] = static_cast<float>(m);
    }
}

// Records of n, c1, s1, …, cn, sn; line ends and commas are interchangeable.
void ReactionData::readReactions(DataFile f) {
    for (int r = 1; r <= reactionCount; ++r) {
        ReactionEntry& entry = reactions_[static_cast<std::size_t>(r)];
        entry.substanceCount = f.integer(1, maxSubstances);
        for (int k = 1; k <= entry.substanceCount; ++k) {
            entry.coefficient[static_cast<std::size_t>(k)] = f.integer(1, INT16_MAX);
            entry.substanceNo[static_cast<std::size_t>(k)] = f.integer(1, substanceCount);
        }
    }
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
    }
    for (int r = 1; r <= reactionCount; ++r) {
        QString& equation = equations_[static_cast<std::size_t>(r)];
        equation = f.text();
        if (equation.isEmpty())
            f.fail(QStringLiteral("反応 %1 の反応式が空です").arg(r));
    }
}

ReactionData ReactionData::load(const QString& basePath) {
    ReactionData data;
    data.readMolarMasses(DataFile(basePath, paths::molarMasses()));
    data.readReactions(DataFile(basePath, paths::reactions()));
    data.readPictureTexts(DataFile(basePath, paths::pictureTexts()));
    return data;
}

ReactionData ReactionData::fromTexts(const QString& molarMasses, const QString& reactions,
                                     const QString& pictureTexts) {
    ReactionData data;
    data.readMolarMasses(DataFile::fromText(paths::molarMasses(), molarMasses));
    data.readReactions(DataFile::fromText(paths::reactions(), reactions));
    data.readPictureTexts(DataFile::fromText(paths::pictureTexts(), pictureTexts));
    return data;
}

} // namespace reaction
