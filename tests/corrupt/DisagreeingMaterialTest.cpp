// Material that is well formed but whose chemistry disagrees with itself: a
// molar mass that is not its formula's, coefficients that are not the
// equation's, a record moved onto another. Each would show wrong chemistry or
// judge right work wrong, so each is refused, naming the file, as it opens.
#include "FromTheMenu.h"

#include <functional>
#include <ostream>

namespace corruptTest {
namespace {

QStringList linesOf(const QString& text) {
    return text.split(QStringLiteral("\r\n"));
}

QString joined(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// Every number of a file of one value a line, raised by `delta`.
QString raised(const QString& text, double delta) {
    QStringList lines = linesOf(text);
    for (QString& line : lines)
        if (!line.trimmed().isEmpty())
            line = QString::number(line.trimmed().toDouble() + delta, 'f', 1);
    return joined(lines);
}

// Line n (1-based) written twice.
QString doubled(const QString& text, int n) {
    QStringList lines = linesOf(text);
    lines.insert(n, lines[n - 1]);
    return joined(lines);
}

// Lines n and n + 1 (1-based) exchanged.
QString swapped(const QString& text, int n) {
    QStringList lines = linesOf(text);
    lines.swapItemsAt(n - 1, n);
    return joined(lines);
}

// Each record "count,c1,s1,…" of 反応式.dat with its first coefficient raised by one.
QString firstCoefficientsRaised(const QString& text) {
    QStringList lines = linesOf(text);
    for (QString& line : lines) {
        QStringList fields = line.split(u',');
        if (fields.size() > 2)
            fields[1] = QString::number(fields[1].toInt() + 1);
        line = fields.join(u',');
    }
    return joined(lines);
}

// Line n of a file of lines, changed.
std::function<QString(const QString&)> onLine(int n,
                                              std::function<QString(const QString&)> change) {
    return [n, change](const QString& text) {
        QStringList lines = linesOf(text);
        lines[n - 1] = change(lines[n - 1]);
        return joined(lines);
    };
}

// The formula in the parentheses of 問題文.dat's first text, written otherwise.
std::function<QString(const QString&)> formulaOfFirstTextWrittenAs(const char* formula) {
    return onLine(1, [formula](const QString& line) {
        QString l = line;
        const qsizetype open = l.indexOf(u'(');
        const qsizetype close = l.indexOf(u')');
        return l.replace(open + 1, close - open - 1, QString::fromLatin1(formula));
    });
}

struct Disagreement {
    const char* tag;
    const Exercise& exercise;
    QString file;
    std::function<QString(const QString&)> edit;
    const char* says;
    // The file the message is given for, where it is not the edited one: a
    // mass that disagrees with its formula is reported on the masses' line,
    // and the message names the formula's file too.
    QString blamed = {};
};

void PrintTo(const Disagreement& d, std::ostream* os) {
    *os << d.tag;
}

const QString moleMasses = QStringLiteral("\\モル\\分子量.dat");
const QString moleTexts = QStringLiteral("\\モル\\問題\\問題文.dat");
const QString reactionMasses = QStringLiteral("\\反応量\\分子量.dat");
const QString reactions = QStringLiteral("\\反応量\\反応式.dat");
const QString names = QStringLiteral("\\反応量\\名称.dat");
const QString titles = QStringLiteral("\\係数\\問題.dat");
const QString answers = QStringLiteral("\\係数\\正解.dat");
const QString substances = QStringLiteral("\\係数\\物質.dat");

// A formula written in place of CH4 in 物質.dat, which no element reads.
std::function<QString(const QString&)> methaneWrittenAs(const char* written) {
    return [written](const QString& text) {
        QString t = text;
        return t.replace(QStringLiteral("CH4,"), QString::fromLatin1(written) + u',');
    };
}

const Disagreement disagreements[] = {
    {"MoleMassesAllRaisedByTwo", mole, moleMasses, [](const QString& t) { return raised(t, 2); },
     "から求めた"},
    {"MoleTextLineDoubled", mole, moleTexts, [](const QString& t) { return doubled(t, 1); },
     "問題文が 21 件あります"},
    {"MoleFormulaMistyped", mole, moleTexts, formulaOfFirstTextWrittenAs("COO"),
     "問題文.dat 1 行目の化学式 COO", moleMasses},
    {"MoleFormulaWithAHugeCount", mole, moleTexts, formulaOfFirstTextWrittenAs("H99999999999"),
     "H99999999999"},
    {"ReactionMassesAllRaisedByTwo", reaction, reactionMasses,
     [](const QString& t) { return raised(t, 2); }, "から求めた"},
    {"ReactionFirstCoefficientsRaised", reaction, reactions, firstCoefficientsRaised, "反応式「"},
    {"ReactionLineDoubled", reaction, reactions, [](const QString& t) { return doubled(t, 3); },
     "反応式.dat"},
    {"NameLinesSwapped", reaction, names, [](const QString& t) { return swapped(t, 1); },
     "名称.dat の化学式 O2", reactionMasses},
    {"NameLineDoubled", reaction, names, [](const QString& t) { return doubled(t, 2); },
     "名称.dat"},
    {"AnswerKeyDoubled", coefficient, answers,
     [](const QString& t) {
         QStringList lines = linesOf(t);
         QStringList key = lines[63].split(u',');
         for (QString& c : key)
             c = QString::number(2 * c.toInt());
         lines[63] = key.join(u',');
         return joined(lines);
     },
     "で割り切れます"},
    {"TitleLineInserted", coefficient, titles, [](const QString& t) { return doubled(t, 10); },
     "66 件あります"},
    {"MethaneAsCHabc", coefficient, substances, methaneWrittenAs("CHabc"),
     "元素記号ではありません"},
    {"MethaneAsCHminus3", coefficient, substances, methaneWrittenAs("CH-3"), "CH-3"},
    {"MethaneAsCH0", coefficient, substances, methaneWrittenAs("CH0"), "CH0"},
    {"MethaneAsCHnan", coefficient, substances, methaneWrittenAs("CHnan"), "CHnan"},
    {"MethaneAsCH1e300", coefficient, substances, methaneWrittenAs("CH1e300"), "CH1e300"},
};

class DisagreeingMaterial : public FromTheMenu, public testing::WithParamInterface<Disagreement> {};

TEST_P(DisagreeingMaterial, IsRefusedNamingTheFile) {
    const Disagreement& d = GetParam();
    MaterialCopy copy(d.exercise.folder);
    const QString original = copy.read(d.file);
    const QString edited = d.edit(original);
    ASSERT_NE(edited, original) << "the edit changed nothing";
    copy.write(d.file, edited);
    state.basePath = copy.base();
    navigator.show(ScreenId::Menu);
    clickMenuButton(d.exercise);
    expectRefused(d.exercise, d.blamed.isEmpty() ? d.file : d.blamed, QString::fromUtf8(d.says));
    expectOpensOnceMended(d.exercise, copy, d.file);
}

INSTANTIATE_TEST_SUITE_P(AllExercises, DisagreeingMaterial, testing::ValuesIn(disagreements),
                         [](const testing::TestParamInfo<Disagreement>& info) {
                             return std::string(info.param.tag);
                         });

} // namespace
} // namespace corruptTest
