#include "MoleData.h"

#include "MolePaths.h"
#include "chemistry/ChemicalFormula.h"
#include "util/DataFile.h"

#include <stdexcept>

namespace mole {

using util::DataFile;

std::size_t MoleData::index(int s) {
    if (s < 1 || s > substanceCount)
        throw std::out_of_range("mole substance out of range");
    return static_cast<std::size_t>(s - 1);
}

void MoleData::readMolarMasses(DataFile f) {
    for (float& mass : masses_) {
        const double v = f.real();
        if (!(v > 0))
            f.fail(QStringLiteral("分子量は正の数でなければなりません（%1 があります）")
                       .arg(QString::number(v)));
        if (v > maxMolarMass)
            f.fail(QStringLiteral("分子量 %1 は大きすぎます（%2 以下）")
                       .arg(QString::number(v), QString::number(maxMolarMass)));
        mass = static_cast<float>(v);
    }
}

void MoleData::readQuestionTexts(DataFile f) {
    for (QString& text : texts_) {
        text = chemistry::withSubscripts(f.line().trimmed());
        if (text.isEmpty())
            f.fail(QStringLiteral("問題文が空です"));
    }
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
