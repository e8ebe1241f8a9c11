// The generated material of the formula screen, read back as the program
// reads it.
#include "FormulaTestSupport.h"
#include "GeneratedMaterial.h"
#include "formula/Compound.h"
#include "util/MaterialPath.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>
#include <map>
#include <numeric>

using formula::buildCorrectCode;
using formula::compoundName;
using formula::FormulaData;
using formula::Ion;
using formula::IonPair;
using util::materialPath;

namespace {

using namespace formulaTest;

// One row of the expected ion table: the formula as plain text, which codesOf turns into glyph
// codes, and the charge as a magnitude. Anions carry positive numbers too, for example SO4 is 2,
// because the neutrality test compares k times the cation charge with m times the anion charge.
struct IonExpected {
    const char* formula;
    int charge;
};

// In the order of the ion table.
const IonExpected cations[] = {{"H", 1},   {"Li", 1}, {"Na", 1}, {"K", 1},  {"Ag", 1},
                               {"NH4", 1}, {"Mg", 2}, {"Ca", 2}, {"Ba", 2}, {"Al", 3},
                               {"Cu", 1},  {"Cu", 2}, {"Fe", 2}, {"Fe", 3}, {"Zn", 2}};
// Both tables hold 15 entries and are read at ion number minus one, so FormulaData::ionCount may
// not exceed 15.
const IonExpected anions[] = {{"OH", 1},  {"Cl", 1},     {"Br", 1},   {"I", 1},    {"F", 1},
                              {"NO3", 1}, {"CH3COO", 1}, {"S", 2},    {"SO4", 2},  {"O", 2},
                              {"CO3", 2}, {"PO4", 3},    {"HCO3", 1}, {"HSO4", 1}, {"SO3", 2}};

// Cation i and anion i are checked in the same pass, with ion numbers counted from 1.
TEST(FormulaMaterialTest, IonsSpellTheirFormulasWithTheirCharges) {
    for (int i = 1; i <= FormulaData::ionCount; ++i) {
        const IonExpected& c = cations[i - 1];
        EXPECT_EQ(material().cation(i).code, codesOf(QString::fromUtf8(c.formula)))
            << "cation " << i;
        EXPECT_EQ(material().cation(i).charge, c.charge) << "cation " << i;
        const IonExpected& a = anions[i - 1];
        EXPECT_EQ(material().anion(i).code, codesOf(QString::fromUtf8(a.formula))) << "anion " << i;
        EXPECT_EQ(material().anion(i).charge, a.charge) << "anion " << i;
    }
}

using Atoms = std::map<int, int>; // element glyph → number of atoms

// The atoms a formula of glyph codes stands for: a subscript multiplies the
// element or parenthesised group before it.
Atoms atomsOf(const QString& code) {
    // groups is a stack of open brackets, and groups.front() is the whole formula. last holds the
    // latest element or closed group, kept apart so that a subscript after it can still multiply
    // it before it is added in.
    std::vector<Atoms> groups(1);
    Atoms last;
    // Adds the pending unit to the innermost open group and empties it. It runs before every new
    // element or bracket, so a subscript only multiplies the unit right before it.
    auto flush = [&] {
        for (auto [element, count] : last)
            groups.back()[element] += count;
        last.clear();
    };
    // The code is a run of two-digit decimal numbers, so i steps by 2.
    for (qsizetype i = 0; i < code.size(); i += 2) {
        const int n = code.mid(i, 2).toInt();
        // Code 22 opens a group: whatever was pending goes into the enclosing group first.
        if (n == 22) {
            flush();
            groups.emplace_back();
        } else if (n == 23) {
            flush();
            last = groups.back();
            groups.pop_back();
        } else if (n >= 24) {
            for (auto& [element, count] : last)
                count *= n - 22;
        } else {
            // Any code below 22 is one atom of that element.
            flush();
            last = {{n, 1}};
        }
    }
    // Adds a trailing element or group that no later code flushed.
    flush();
    return groups.front();
}

// Adds k copies of a and m copies of b element by element, so an element found in both ions, such
// as N in NH4 and NO3, is summed into one count.
Atoms combined(const Atoms& a, int k, const Atoms& b, int m) {
    Atoms sum;
    for (auto [element, count] : a)
        sum[element] += k * count;
    for (auto [element, count] : b)
        sum[element] += m * count;
    return sum;
}

// For each pair, the test searches k and m from 1 to 3 for the mix of whole ions whose atoms equal
// the built formula.
TEST(FormulaMaterialTest, EveryCorrectFormulaIsNeutralAndInLowestTerms) {
    const FormulaData& data = material();
    for (int n = 1; n <= data.pairCount(); ++n) {
        const IonPair pair = data.pair(n);
        const Ion& cation = data.cation(pair.cation);
        const Ion& anion = data.anion(pair.anion);
        const Atoms atoms = atomsOf(buildCorrectCode(data, pair));
        int found = 0;
        // Charges run from 1 to 3, so 3 of each is enough: Al (3) with SO4 (2) is found at k = 2,
        // m = 3.
        for (int k = 1; k <= 3; ++k) {
            for (int m = 1; m <= 3; ++m) {
                if (combined(atomsOf(cation.code), k, atomsOf(anion.code), m) != atoms)
                    continue;
                ++found;
                EXPECT_EQ(k * cation.charge, m * anion.charge)
                    << compoundName(data, pair).toStdString();
                // Rejects a formula that is neutral but not reduced, for example two Ca with two
                // CO3.
                EXPECT_EQ(std::gcd(k, m), 1) << compoundName(data, pair).toStdString();
            }
        }
        // Zero matches means the formula is not whole ions in any of the tried ratios. The test
        // needs exactly one.
        EXPECT_EQ(found, 1) << compoundName(data, pair).toStdString()
                            << " is not k cations and m anions";
    }
}

// The draw in QuestionDrawTest keeps the last 101 pairs out, so at least 102 pairs are needed for
// a question always to be possible.
TEST(FormulaMaterialTest, EnoughPairsAndEveryFormulaFitsItsRow) {
    const FormulaData& data = material();
    EXPECT_GE(data.pairCount(), 102);
    for (int n = 1; n <= data.pairCount(); ++n) {
        const QString code = buildCorrectCode(data, data.pair(n));
        int cells = 0;
        for (qsizetype i = 0; i < code.size(); i += 2)
            cells += data.elementWidth(code.mid(i, 2).toInt());
        EXPECT_LE(cells, 11) << compoundName(data, data.pair(n)).toStdString();
    }
}

// There are 26 glyph pictures. The width grows by 14 for each cell past the first: width 1 gives
// 15 pixels, width 2 gives 29, and the height is always 56.
TEST(FormulaMaterialTest, EveryPictureExistsWithItsSize) {
    for (int n = 1; n <= 26; ++n) {
        const int width = material().elementWidth(n);
        const QImage glyphPicture(
            materialPath(materialDir(), QStringLiteral("\\化学式\\元素\\gen(%1).gif").arg(n)));
        ASSERT_FALSE(glyphPicture.isNull()) << "gen(" << n << ").gif";
        EXPECT_EQ(glyphPicture.size(), QSize(14 * (width - 1) + 15, 56)) << "gen(" << n << ").gif";
        // Transparent around the glyph, so a marked row's colour shows through.
        EXPECT_EQ(qAlpha(glyphPicture.pixel(0, 0)), 0) << "gen(" << n << ").gif";

        // The highlight is 46 × 41 whatever the glyph's width.
        const QImage highlight(
            materialPath(materialDir(), QStringLiteral("\\化学式\\画像\\g(%1).gif").arg(n)));
        ASSERT_FALSE(highlight.isNull()) << "g(" << n << ").gif";
        EXPECT_EQ(highlight.size(), QSize(46, 41)) << "g(" << n << ").gif";
    }
}

// There must be at least one CR LF, and every LF must belong to one, so no bare LF may appear.
TEST(FormulaMaterialTest, DataFilesEndTheirLinesWithCrLf) {
    for (const char* name : {"元素", "陽イオン", "陰イオン", "除外"}) {
        QFile f(
            materialPath(materialDir(),
                         QStringLiteral("\\化学式\\データ\\%1.dat").arg(QString::fromUtf8(name))));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = f.readAll();
        EXPECT_GT(bytes.count("\r\n"), 0) << name;
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << name;
    }
}

} // namespace
