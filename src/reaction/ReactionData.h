#pragma once

#include <QString>

#include <array>

namespace util {
class DataFile;
} // namespace util

namespace reaction {

// A reaction of 反応式.dat: its substances in the order the equation writes
// them, which is the order of the table's columns. Positions are used from 1.
struct ReactionEntry {
    static constexpr int maxSubstances = 4;           // the table's columns
    int substanceCount = 0;                           // 1..maxSubstances
    std::array<int, maxSubstances + 1> coefficient{}; // positions 1..substanceCount
    std::array<int, maxSubstances + 1> substanceNo{}; // 1..20
};

// What a substance picture b(N) shows, for screen readers.
struct SubstanceText {
    QString name;    // "アンモニア"
    QString formula; // "NH3", digits plain
};

// What the reaction screen reads when it loads: the molar masses of its 20
// substances (分子量.dat), its 13 reactions (反応式.dat) and the texts of the
// pictures (名称.dat).
class ReactionData {
public:
    static constexpr int substanceCount = 20; // substances 1..20
    static constexpr int reactionCount = 13;  // reactions 1..13
    static constexpr int maxSubstances = ReactionEntry::maxSubstances;

    // Reads the three files under basePath. Throws DataError naming the file
    // and line when one is missing, holds what the screen cannot use or more
    // records than it reads, and when two files disagree: a molar mass that
    // is not its formula's, or a reaction whose coefficients and substances
    // are not those of the equation shown, or that does not balance.
    static ReactionData load(const QString& basePath);
    // The same from the three files' texts already decoded, read and checked
    // as load reads them (for tests).
    static ReactionData fromTexts(const QString& molarMasses, const QString& reactions,
                                  const QString& pictureTexts);

    // Reaction r, 1..13; substance s, 1..20; anything else is a fault of the caller.
    const ReactionEntry& reaction(int r) const { return reactions_.at(checked(r, reactionCount)); }
    float molarMassOf(int s) const { return molarMasses_.at(checked(s, substanceCount)); }
    const SubstanceText& substance(int s) const {
        return substances_.at(checked(s, substanceCount));
    }
    // "N2 + 3H2 → 2NH3"
    const QString& equation(int r) const { return equations_.at(checked(r, reactionCount)); }

private:
    static std::size_t checked(int n, int count);
    void readMolarMasses(util::DataFile f);
    void readReactions(util::DataFile f);
    void readPictureTexts(util::DataFile f);
    void crossCheck() const;
    void checkReaction(int r) const;

    // Tables are used from index 1.
    std::array<float, substanceCount + 1> molarMasses_{};
    std::array<ReactionEntry, reactionCount + 1> reactions_{};
    std::array<SubstanceText, substanceCount + 1> substances_{};
    std::array<QString, reactionCount + 1> equations_{};
    // Where each fact stands in its file, for the messages of crossCheck.
    std::array<int, substanceCount + 1> massLines_{};
    std::array<int, substanceCount + 1> substanceLines_{};
    std::array<int, reactionCount + 1> reactionLines_{};
    std::array<int, reactionCount + 1> equationLines_{};
};

} // namespace reaction
