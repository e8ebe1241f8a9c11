// \モル: the molar masses, the question strips with their texts and the
// answer-box frames, from the readable source material/mole/substances.txt.
#include "ChemicalFormula.h"
#include "Generators.h"
#include "MaterialWriter.h"
#include "calculator/AnswerState.h"
#include "chemistry/AtomicWeights.h"
#include "chemistry/ChemicalFormula.h"
#include "mole/MoleArt.h"
#include "mole/MoleData.h"
#include "mole/MoleGeometry.h"
#include "mole/MolePaths.h"

#include <QPainter>

#include <vector>

using mole::MoleData;
namespace paths = mole::paths;
namespace geometry = mole::geometry;

namespace {

struct Substance {
    QString name;
    QString formula; // as on paper, "C3H8"
    double molarMass = 0;
};

// What keeps a line "name formula" from being one of the strip's gases;
// empty when nothing does.
QString substanceFault(const QStringList& f) {
    if (f.size() != 2)
        return QStringLiteral("「名前 化学式」の二つを空白で区切って書きます");
    const chemistry::FormulaReading reading = chemistry::readFormula(f[1]);
    if (!reading.ok)
        return QStringLiteral("化学式「%1」を読めません（%2）").arg(f[1], reading.error);
    for (const auto& [symbol, n] : reading.atoms)
        if (chemistry::atomicWeight(symbol) == 0)
            return QStringLiteral("化学式「%1」の元素 %2 は画面の原子量の帯（%3）にありません")
                .arg(f[1], symbol, stripSymbols());
    return cp932Fault(f[0]);
}

std::vector<Substance> readSubstances(MaterialWriter& out) {
    std::vector<Substance> substances;
    const QString source = QStringLiteral("mole/substances.txt");
    const std::optional<SourceText> text = out.sourceLines(source);
    if (!text)
        return substances;
    for (const SourceLine& line : text->lines) {
        const QStringList f = splitFields(line.text, 3);
        if (const QString fault = substanceFault(f); !fault.isEmpty()) {
            out.fail(source, line.number, fault);
            continue;
        }
        substances.push_back({f[0], f[1], *chemistry::molarMassOf(f[1])});
    }
    if (const auto fault = countFault(source, *text, MoleData::substanceCount,
                                      QStringLiteral("物質"), QStringLiteral("種類")))
        out.fail(*fault);
    return substances;
}

} // namespace

void generateMoleMaterial(MaterialWriter& out) {
    const std::vector<Substance> substances = readSubstances(out);

    // 分子量.dat: the molar masses, one a line; QString::number writes a
    // point whatever the locale. 問題文.dat: what each strip says, with the
    // formula in plain letters and digits (CP932 has no subscript digits).
    QString masses;
    QString texts;
    for (const Substance& s : substances) {
        masses += QString::number(s.molarMass) + u'\n';
        texts += QStringLiteral("%1 (%2) について空欄の値を求めよ\n").arg(s.name, s.formula);
    }
    out.dataFile(paths::molarMasses(), masses);
    out.dataFile(paths::questionTexts(), texts);

    const QSize strip = geometry::questionStrip.rect.size();
    for (std::size_t i = 0; i < substances.size(); ++i) {
        const Substance& s = substances[i];
        out.picture(paths::questionStrip(static_cast<int>(i) + 1), strip, [&s, strip](QPainter& p) {
            mole::paintQuestionStrip(p, QRectF(QPointF(0, 0), strip), s.name, s.formula);
        });
    }

    for (const calculator::AnswerState state : calculator::answerStates) {
        for (int size = 1; size <= 2; ++size) {
            const QSize frame = size == 1 ? geometry::largeFrame : geometry::smallFrame;
            out.picture(paths::frame(calculator::frameLetter(state), size), frame,
                        [state, size, frame](QPainter& p) {
                            mole::paintBoxFrame(p, QRectF(QPointF(0, 0), frame), state, size == 2);
                        });
        }
    }
}
