// \反応量: the reaction screen's molar masses, reactions, picture texts and
// pictures, from the readable sources in material/reaction/. Molar masses
// are computed from the formulas; every reaction is checked before it is
// written.
#include "ChemicalFormula.h"
#include "Generators.h"
#include "MaterialWriter.h"
#include "calculator/AnswerState.h"
#include "chemistry/AtomicWeights.h"
#include "chemistry/ChemicalFormula.h"
#include "chemistry/Equation.h"
#include "reaction/ReactionArt.h"
#include "reaction/ReactionData.h"
#include "reaction/ReactionGeometry.h"
#include "reaction/ReactionPaths.h"

#include <QPainter>
#include <QRegularExpression>

#include <optional>
#include <vector>

using reaction::ReactionData;
namespace paths = reaction::paths;
namespace geometry = reaction::geometry;

// Taken from ReactionData so the generator writes exactly the counts its reader expects.
constexpr int substanceCount = ReactionData::substanceCount;
constexpr int reactionCount = ReactionData::reactionCount;
constexpr int maxSubstances = ReactionData::maxSubstances;

namespace {

struct Substance {
    QString formula;
    QString name;
    // Sum of atomic weight times atom count, filled in by readSubstances.
    double molarMass = 0;
};

struct Term {
    int coefficient = 1;
    // The number is the 1-based position in substances.txt.
    int substance = 0; // 1..20; 0 when the formula is none of substances.txt
    bool product = false;
    QString formula; // as written
};

struct Reaction {
    QString equation;
    std::vector<Term> terms;
    // Kept for balanceFault, which checks the equation as the screen reads it.
    chemistry::Equation read; // as the screen reads it
};

// substances.txt: formula, boiling point, name per line.
std::vector<Substance> readSubstances(MaterialWriter& out) {
    const QString source = QStringLiteral("reaction/substances.txt");
    std::vector<Substance> substances;
    const std::optional<SourceText> text = out.sourceLines(source);
    if (!text)
        return substances;
    // The count is checked before any line, so a wrong count gives a single fault and no per-line
    // faults.
    if (const auto fault = countFault(source, *text, substanceCount, QStringLiteral("物質"),
                                      QStringLiteral("種類"))) {
        out.fail(*fault);
        return substances;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const SourceLine& line : text->lines) {
        // The name is everything from the third field on, joined by single spaces: "NH3 -33 アンモニア
        // 水" gives formula NH3, boiling point -33 and name "アンモニア 水".
        const QStringList f = line.text.split(blanks);
        bool ok = false;
        const double boiling = f.value(1).toDouble(&ok);
        Substance s{f.value(0), f.mid(2).join(u' '), 0};
        const chemistry::FormulaReading parsed = chemistry::readFormula(s.formula);
        QString fault;
        // The checks run in order (shape, formula, boiling point, name text), and the first one
        // that fails supplies the fault.
        if (f.size() < 3 || !ok)
            fault = QStringLiteral("「化学式 沸点 名前」の三つを空白で区切って書きます"
                                   "（沸点は ℃ の数）");
        else if (!parsed.ok)
            fault = QStringLiteral("化学式「%1」を読めません（%2）").arg(s.formula, parsed.error);
        // The table asks every substance's volume at 0 °C.
        else if (boiling >= 0)
            fault = QStringLiteral("%1 は沸点が %2 ℃ で、0 ℃ で気体ではありません")
                        .arg(s.formula, f[1]);
        else
            fault = quotedTextFault(s.name);
        // Weights are summed even after a fault. With weights 12 and 16, CO2 gives 12 + 2×16 = 44.
        for (const auto& [symbol, n] : parsed.atoms) {
            const double w = chemistry::atomicWeight(symbol); // 0: not on the strip
            // Only the first fault is kept, so a missing element does not replace an earlier
            // fault.
            if (w == 0 && fault.isEmpty())
                fault = QStringLiteral("化学式「%1」の元素 %2 は画面の原子量の帯（%3）にありません")
                            .arg(s.formula, symbol, stripSymbols());
            s.molarMass += w * n;
        }
        if (!fault.isEmpty()) {
            out.fail(source, line.number, fault);
            continue;
        }
        substances.push_back(s);
    }
    return substances;
}

// Returns the first exact formula match, or 0; checkReaction then rejects a 0.
int substanceNumber(const std::vector<Substance>& substances, const QString& formula) {
    for (std::size_t i = 0; i < substances.size(); ++i)
        if (substances[i].formula == formula)
            return static_cast<int>(i) + 1;
    return 0;
}

// What is wrong with the reaction, or empty: it must have 1..4 substances of
// the list, balance atom for atom, and have coefficients in lowest terms.
QString checkReaction(const Reaction& r) {
    // This rejects a reaction with no terms as well as one with more terms than the table holds.
    if (r.terms.empty() || r.terms.size() > static_cast<std::size_t>(maxSubstances))
        return QStringLiteral("物質が %1 種類あります（表に入るのは %2 種類まで）")
            .arg(r.terms.size())
            .arg(maxSubstances);
    for (const Term& t : r.terms)
        if (t.substance < 1 || t.substance > substanceCount)
            return QStringLiteral("%1 は reaction/substances.txt にありません").arg(t.formula);
    // Balance is checked only after every term is known to be on the list.
    if (const QString fault = chemistry::balanceFault(r.read); !fault.isEmpty())
        return fault;
    // The condition over the arrow is free text, written in quotes.
    return quotedTextFault(r.equation);
}

// "N2 + 3H2 →（触媒） 2NH3", read as the screen reads it; each formula
// becomes its substance's number (0 for one not in substances.txt).
std::optional<Reaction> parseReaction(const QString& line,
                                      const std::vector<Substance>& substances) {
    const chemistry::EquationReading reading = chemistry::readEquation(line);
    if (!reading.ok())
        return std::nullopt;
    // simplified() collapses runs of whitespace, so the stored equation and its pictures use
    // single spaces.
    Reaction r{line.simplified(), {}, reading.equation};
    // Left terms come first, then products, and this order is the field order of the reaction
    // record.
    for (const chemistry::Term& t : reading.equation.left)
        r.terms.push_back(
            {t.coefficient, substanceNumber(substances, t.formula), false, t.formula});
    for (const chemistry::Term& t : reading.equation.right)
        r.terms.push_back({t.coefficient, substanceNumber(substances, t.formula), true, t.formula});
    return r;
}

std::vector<Reaction> readReactions(MaterialWriter& out, const std::vector<Substance>& substances) {
    const QString source = QStringLiteral("reaction/reactions.txt");
    std::vector<Reaction> reactions;
    const std::optional<SourceText> text = out.sourceLines(source);
    if (!text)
        return reactions;
    if (const auto fault = countFault(source, *text, reactionCount, QStringLiteral("反応式"),
                                      QStringLiteral("個"))) {
        out.fail(*fault);
        return reactions;
    }
    for (const SourceLine& line : text->lines) {
        const std::optional<Reaction> r = parseReaction(line.text, substances);
        const QString fault =
            r ? checkReaction(*r)
              : QStringLiteral("反応式として読めません（%1）。「2CO + O2 → 2CO2」のように、"
                               "→ の両側に + でつないだ化学式を書きます")
                    .arg(chemistry::readEquation(line.text).error);
        if (!fault.isEmpty()) {
            out.fail(source, line.number, fault);
            // A faulty line still takes its place, with no terms, so each reaction keeps the
            // position of its line; the recorded fault keeps makeIn from swapping the folders in.
            reactions.push_back({line.text, {}, {}});
            continue;
        }
        reactions.push_back(*r);
    }
    return reactions;
}

void writeData(MaterialWriter& out, const std::vector<Substance>& substances,
               const std::vector<Reaction>& reactions) {
    QString masses;
    for (const Substance& s : substances)
        masses += QString::number(s.molarMass, 'g', 10) + u'\n';
    out.dataFile(paths::molarMasses(), masses);

    QString records;
    for (const Reaction& r : reactions) {
        // Each record is the term count, then coefficient and substance number per term. With
        // N2=1, H2=2 and NH3=3, "N2 + 3H2 → 2NH3" gives 3,1,1,3,2,2,3.
        QStringList fields{QString::number(r.terms.size())};
        for (const Term& t : r.terms)
            fields << QString::number(t.coefficient) << QString::number(t.substance);
        records += fields.join(u',') + u'\n';
    }
    out.dataFile(paths::reactions(), records);

    QString texts;
    for (const Substance& s : substances)
        texts += QStringLiteral("\"%1\",\"%2\"\n").arg(s.name, s.formula);
    for (const Reaction& r : reactions)
        texts += QStringLiteral("\"%1\"\n").arg(r.equation);
    out.dataFile(paths::pictureTexts(), texts);
}

void writePictures(MaterialWriter& out, const std::vector<Substance>& substances,
                   const std::vector<Reaction>& reactions) {
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const QString equation = reactions[i].equation;
        out.picture(paths::equationPicture(static_cast<int>(i) + 1), geometry::equation.rect.size(),
                    [equation](QPainter& p) { reaction::paintEquationPicture(p, equation); });
    }
    // One table picture for each possible term count, from 1 to maxSubstances.
    for (int n = 1; n <= maxSubstances; ++n)
        out.picture(paths::tablePicture(n), geometry::table.rect.size(),
                    [n](QPainter& p) { reaction::paintTablePicture(p, n); });
    for (std::size_t i = 0; i < substances.size(); ++i) {
        // The substance is copied into the lambda, so each picture call holds its own name and
        // formula.
        const Substance s = substances[i];
        out.picture(paths::substancePicture(static_cast<int>(i) + 1), geometry::nameSize,
                    [s](QPainter& p) { reaction::paintSubstancePicture(p, s.name, s.formula); });
    }
    for (const calculator::AnswerState state : calculator::answerStates)
        out.picture(paths::framePicture(calculator::frameLetter(state)), geometry::frameSize,
                    [state](QPainter& p) { reaction::paintFramePicture(p, state); });
}

} // namespace

void generateReactionMaterial(MaterialWriter& out) {
    const std::vector<Substance> substances = readSubstances(out);
    // readSubstances drops faulty lines, so any substance fault leaves the list short; generation
    // stops here, before the reactions are read and before anything is written.
    if (substances.size() != static_cast<std::size_t>(substanceCount))
        return;
    const std::vector<Reaction> reactions = readReactions(out, substances);
    // Faulty reaction lines are kept, so the size differs only after a count fault or an
    // unreadable file.
    if (reactions.size() != static_cast<std::size_t>(reactionCount))
        return;
    writeData(out, substances, reactions);
    writePictures(out, substances, reactions);
}
