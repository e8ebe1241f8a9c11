#pragma once

#include "FormulaTestSupport.h"
#include "formula/FormulaData.h"

#include <QString>

#include <initializer_list>
#include <utility>

// Formula data from texts, for the rules tests: the 26 glyphs and the ions
// of the ion table, numbered as the material numbers them (the naming and
// ordering rules go by those numbers), with exclusions of the test's own.
namespace formulaTest {

struct IonLine {
    const char* name;
    int charge;
    const char* formula; // as on paper
};

// 元素.dat: symbol, code and width of each glyph in palette order.
inline QString elementsText() {
    const std::pair<const char*, int> glyphs[] = {
        {"Al", 2}, {"Ag", 2}, {"Ba", 2}, {"Br", 2}, {"C", 1}, {"Ca", 2}, {"Cl", 2},
        {"Cu", 2}, {"F", 1},  {"Fe", 2}, {"H", 1},  {"I", 1}, {"K", 1},  {"Li", 2},
        {"Mg", 2}, {"N", 1},  {"Na", 2}, {"O", 1},  {"P", 1}, {"S", 1},  {"Zn", 2},
        {"(", 1},  {")", 1},  {"2", 1},  {"3", 1},  {"4", 1}};
    QString text;
    int n = 0;
    for (const auto& [symbol, width] : glyphs)
        text += QStringLiteral("\"%1\",\"%2\",%3\r\n")
                    .arg(QString::fromUtf8(symbol))
                    .arg(++n, 2, 10, QLatin1Char('0'))
                    .arg(width);
    return text;
}

// 陽イオン.dat or 陰イオン.dat: name part, charge and glyph codes of each ion.
inline QString ionsText(std::initializer_list<IonLine> ions) {
    QString text;
    for (const IonLine& ion : ions)
        text += QStringLiteral("\"%1\",%2,\"%3\"\r\n")
                    .arg(QString::fromUtf8(ion.name))
                    .arg(ion.charge)
                    .arg(codesOf(QString::fromUtf8(ion.formula)));
    return text;
}

inline QString cationsText() {
    return ionsText({{"水素", 1, "H"},
                     {"リチウム", 1, "Li"},
                     {"ナトリウム", 1, "Na"},
                     {"カリウム", 1, "K"},
                     {"銀", 1, "Ag"},
                     {"アンモニウム", 1, "NH4"},
                     {"マグネシウム", 2, "Mg"},
                     {"カルシウム", 2, "Ca"},
                     {"バリウム", 2, "Ba"},
                     {"アルミニウム", 3, "Al"},
                     {"銅（Ⅰ）", 1, "Cu"},
                     {"銅（Ⅱ）", 2, "Cu"},
                     {"鉄（Ⅱ）", 2, "Fe"},
                     {"鉄（Ⅲ）", 3, "Fe"},
                     {"亜鉛", 2, "Zn"}});
}

inline QString anionsText() {
    return ionsText({{"水酸化", 1, "OH"},
                     {"塩化", 1, "Cl"},
                     {"臭化", 1, "Br"},
                     {"ヨウ化", 1, "I"},
                     {"フッ化", 1, "F"},
                     {"硝酸", 1, "NO3"},
                     {"酢酸", 1, "CH3COO"},
                     {"硫化", 2, "S"},
                     {"硫酸", 2, "SO4"},
                     {"酸化", 2, "O"},
                     {"炭酸", 2, "CO3"},
                     {"リン酸", 3, "PO4"},
                     {"炭酸水素", 1, "HCO3"},
                     {"硫酸水素", 1, "HSO4"},
                     {"亜硫酸", 2, "SO3"}});
}

// 除外.dat leaving out five pairs of hydrogen (with OH, O, CO3, HCO3 and
// HSO4): 220 pairs, hydrogen's ten first, then lithium's from pair 11.
inline QString hydrogenExclusions() {
    return QStringLiteral("1,1,10,11,13,14,0\r\n0\r\n");
}

// Exclusions that leave `left` askable pairs: whole cations first, then
// anions of the next cation.
inline QString exclusionsLeaving(int left) {
    const int excluded = 225 - left;
    QString text;
    for (int c = 1; c <= excluded / 15; ++c)
        text += QStringLiteral("%1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0\n").arg(c);
    if (excluded % 15 != 0) {
        text += QString::number(excluded / 15 + 1);
        for (int a = 1; a <= excluded % 15; ++a)
            text += QStringLiteral(",%1").arg(a);
        text += QStringLiteral(",0\n");
    }
    return text + QStringLiteral("0\n");
}

inline formula::FormulaData fixture(const QString& exclusions = hydrogenExclusions()) {
    return formula::FormulaData::fromTexts(elementsText(), cationsText(), anionsText(), exclusions);
}

} // namespace formulaTest
