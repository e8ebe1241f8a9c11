// \化学式: the formula screen's data files and glyph pictures, from the
// readable sources in material/formula/.
#include "Generators.h"
#include "MaterialWriter.h"
#include "formula/FormulaGeometry.h"
#include "formula/FormulaPaths.h"
#include "formula/FormulaPractice.h"
#include "formula/GlyphArt.h"
#include "formula/Glyphs.h"
#include "formula/PaletteArt.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using formula::FormulaData;
using formula::FormulaPractice;
using formula::Glyph;
using formula::glyph;
using formula::glyphCode;
using formula::glyphCount;
using formula::GlyphKind;
using formula::glyphPictureSize;
using formula::paintGlyph;
using formula::paintPaletteEntry;
using formula::geometry::paletteEntryHeight;
using formula::geometry::paletteEntryWidth;

namespace {

struct Ion {
    QString name;
    int charge = 0;
    std::vector<int> glyphs;
};

// A line of a source split into fields, with its number.
struct FieldLine {
    int number = 0;
    QStringList fields;
};

// The lines of a source, each split at runs of blanks into at most
// `fields` fields (the last keeps its blanks).
std::vector<FieldLine> fieldsOf(const SourceText& text, int fields) {
    std::vector<FieldLine> lines;
    for (const SourceLine& line : text.lines)
        lines.push_back({line.number, splitFields(line.text, fields)});
    return lines;
}

// Glyph n as the sources write it: "Na", "(", "_2".
QString writtenSymbol(int n) {
    const Glyph& g = glyph(n);
    return g.kind == GlyphKind::Subscript ? QStringLiteral("_") + g.symbol : g.symbol;
}

// The glyph number of a symbol as the sources write it; 0 for none.
int glyphOfSymbol(const QString& symbol) {
    for (int n = 1; n <= glyphCount; ++n)
        if (writtenSymbol(n) == symbol)
            return n;
    return 0;
}

// A formula written on paper ("NH4", "CH3COO") as glyph numbers: a capital
// with an optional small letter is an element, a digit 2–4 a subscript.
std::vector<int> glyphsOfFormula(const QString& formula) {
    std::vector<int> glyphs;
    for (qsizetype i = 0; i < formula.size(); ++i) {
        QString symbol = formula.mid(i, 1);
        if (formula[i].isUpper() && i + 1 < formula.size() && formula[i + 1].isLower())
            symbol = formula.mid(i++, 2);
        else if (formula[i].isDigit())
            symbol.prepend(u'_');
        const int n = glyphOfSymbol(symbol);
        if (n == 0)
            return {};
        glyphs.push_back(n);
    }
    return glyphs;
}

QString codesOf(const std::vector<int>& glyphs) {
    QString codes;
    for (int n : glyphs)
        codes += glyphCode(n);
    return codes;
}

// 元素.dat: symbol, code, width per glyph. Returns the widths, index n - 1.
std::array<int, glyphCount> writeGlyphs(MaterialWriter& out) {
    std::array<int, glyphCount> widths{};
    const QString source = QStringLiteral("formula/glyphs.txt");
    const std::optional<SourceText> sourceText = out.sourceLines(source);
    if (!sourceText)
        return widths;
    if (const auto fault = countFault(source, *sourceText, glyphCount, QStringLiteral("記号"),
                                      QStringLiteral("個"))) {
        out.fail(*fault);
        return widths;
    }
    const std::vector<FieldLine> lines = fieldsOf(*sourceText, 2);
    QString text;
    for (int n = 1; n <= glyphCount; ++n) {
        const FieldLine& line = lines[static_cast<std::size_t>(n - 1)];
        const QStringList& f = line.fields;
        bool ok = false;
        const int width = f.value(1).toInt(&ok);
        if (glyphOfSymbol(f.value(0)) != n) {
            // The palette's symbols are fixed; only their widths are the
            // source's to choose.
            out.fail(source, line.number,
                     QStringLiteral("%1 番目の記号はパレットの「%2」でなければなりません"
                                    "（「%3」とあります）")
                         .arg(n)
                         .arg(writtenSymbol(n), f.value(0)));
            continue;
        }
        if (!ok || width < 1 || width > FormulaPractice::cellCount) {
            out.fail(source, line.number,
                     QStringLiteral("幅「%1」は 1〜%2 の整数でなければなりません")
                         .arg(f.value(1))
                         .arg(FormulaPractice::cellCount));
            continue;
        }
        widths[static_cast<std::size_t>(n - 1)] = width;
        text += QStringLiteral("\"%1\",\"%2\",%3\n").arg(glyph(n).symbol, glyphCode(n)).arg(width);
    }
    out.dataFile(formula::paths::elements(), text);
    return widths;
}

// 陽イオン.dat or 陰イオン.dat: name part, charge, glyph codes per ion.
std::vector<Ion> writeIons(MaterialWriter& out, const QString& source, const QString& target) {
    std::vector<Ion> ions;
    const std::optional<SourceText> sourceText = out.sourceLines(source);
    if (!sourceText)
        return ions;
    if (const auto fault = countFault(source, *sourceText, FormulaData::ionCount,
                                      QStringLiteral("イオン"), QStringLiteral("個"))) {
        out.fail(*fault);
        return ions;
    }
    QString text;
    for (const auto& [number, f] : fieldsOf(*sourceText, 3)) {
        bool ok = false;
        Ion ion{f.value(0), f.value(1).toInt(&ok), glyphsOfFormula(f.value(2))};
        QString fault;
        if (f.size() != 3)
            fault = QStringLiteral("「名前 価数 化学式」の三つを空白で区切って書きます");
        else if (!ok || ion.charge < 1 || ion.charge > 3)
            fault = QStringLiteral("価数「%1」は 1〜3 の整数でなければなりません").arg(f[1]);
        else if (ion.glyphs.empty())
            fault = QStringLiteral("化学式「%1」をパレットの記号（数字は添字 2〜4）で書けません")
                        .arg(f[2]);
        else
            fault = quotedTextFault(ion.name);
        if (!fault.isEmpty()) {
            out.fail(source, number, fault);
            continue;
        }
        text += QStringLiteral("\"%1\",%2,\"%3\"\n")
                    .arg(ion.name)
                    .arg(ion.charge)
                    .arg(codesOf(ion.glyphs));
        ions.push_back(ion);
    }
    out.dataFile(target, text);
    return ions;
}

int ionNumber(const std::vector<Ion>& ions, const QString& name) {
    for (std::size_t i = 0; i < ions.size(); ++i)
        if (ions[i].name == name)
            return static_cast<int>(i) + 1;
    return 0;
}

// 除外.dat: per cation with exclusions, its number, the anion numbers and 0;
// a final 0 ends the file. The reasons stay in the source.
void writeExclusions(MaterialWriter& out, const std::vector<Ion>& cations,
                     const std::vector<Ion>& anions) {
    std::array<std::array<bool, FormulaData::ionCount + 1>, FormulaData::ionCount + 1> excluded{};
    const QString source = QStringLiteral("formula/exclusions.txt");
    const std::optional<SourceText> sourceText = out.sourceLines(source);
    if (!sourceText)
        return;
    for (const auto& [number, f] : fieldsOf(*sourceText, 3)) {
        const int c = ionNumber(cations, f.value(0));
        const int a = ionNumber(anions, f.value(1));
        QString fault;
        if (c == 0)
            fault = QStringLiteral("陽イオン「%1」は formula/cations.txt にありません").arg(f[0]);
        else if (a == 0)
            fault =
                QStringLiteral("陰イオン「%1」は formula/anions.txt にありません").arg(f.value(1));
        else if (f.value(2).trimmed().isEmpty())
            fault = QStringLiteral("除く理由がありません（「陽イオン 陰イオン 理由」の形）");
        if (!fault.isEmpty()) {
            out.fail(source, number, fault);
            continue;
        }
        excluded[static_cast<std::size_t>(c)][static_cast<std::size_t>(a)] = true;
    }
    QString text;
    for (int c = 1; c <= FormulaData::ionCount; ++c) {
        QStringList group;
        for (int a = 1; a <= FormulaData::ionCount; ++a)
            if (excluded[static_cast<std::size_t>(c)][static_cast<std::size_t>(a)])
                group << QString::number(a);
        if (!group.isEmpty())
            text += QStringLiteral("%1,%2,0\n").arg(c).arg(group.join(u','));
    }
    text += QStringLiteral("0\n");
    out.dataFile(formula::paths::exclusions(), text);
}

} // namespace

void generateFormulaMaterial(MaterialWriter& out) {
    const std::array<int, glyphCount> widths = writeGlyphs(out);
    const std::vector<Ion> cations =
        writeIons(out, QStringLiteral("formula/cations.txt"), formula::paths::cations());
    const std::vector<Ion> anions =
        writeIons(out, QStringLiteral("formula/anions.txt"), formula::paths::anions());
    // Exclusions name ions; with an ion missing, every name after it would
    // be misread, so they are checked once the ions are right.
    if (cations.size() == FormulaData::ionCount && anions.size() == FormulaData::ionCount)
        writeExclusions(out, cations, anions);

    for (int n = 1; n <= glyphCount; ++n) {
        // Glyphs lie over the row's rectangle, which turns blue, green or red:
        // their black is transparent so the mark shows around the letters.
        const QSize size = glyphPictureSize(std::max(1, widths[static_cast<std::size_t>(n - 1)]));
        out.keyedPicture(formula::paths::glyphPicture(n), size,
                         [n, size](QPainter& p) { paintGlyph(p, QRectF(QPointF(0, 0), size), n); });
        out.picture(formula::paths::highlightPicture(n),
                    QSize(paletteEntryWidth, paletteEntryHeight), [n](QPainter& p) {
                        paintPaletteEntry(p, QRectF(0, 0, paletteEntryWidth, paletteEntryHeight), n,
                                          true);
                    });
    }
}
