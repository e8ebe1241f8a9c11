#pragma once

#include "mole/MoleData.h"
#include "mole/MolePractice.h"
#include "support/ScriptedRandom.h"
#include "util/Clock.h"
#include "util/MaterialPath.h"
#include "util/RecentMemory.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

// Helpers shared by the mole tests.
namespace moleTest {

// Question q of substance s (1..20) and kind k (1..4), counted by hand.
constexpr int question(int s, int k) {
    return (s - 1) * 4 + k;
}

// The value in [0, 1) that draws question q of 80.
inline double questionValue(int q) {
    return (q - 0.5) / 80;
}
// The value in [0, 1) that draws the amount n × 0.1 mol.
inline double amountValue(int n) {
    return (n + 0.5) / 100;
}

// Substance 1 weighs 44 g/mol (CO2) and substance 2 55 g/mol (C4H7, made
// up for its mass); the rest 28 (N2). Each mass is its formula's, as the
// reader demands.
inline mole::MoleData smallData() {
    const int rest = mole::MoleData::substanceCount - 2;
    const QString masses = QStringLiteral("44\n55\n") + QStringLiteral("28\n").repeated(rest);
    const QString texts = QStringLiteral("二酸化炭素 (CO2) について空欄の値を求めよ\n"
                                         "物質 (C4H7) について空欄の値を求めよ\n") +
                          QStringLiteral("窒素 (N2) について空欄の値を求めよ\n").repeated(rest);
    return mole::MoleData::fromTexts(masses, texts);
}

const QString massesFile = QStringLiteral("\\モル\\分子量.dat");
const QString textsFile = QStringLiteral("\\モル\\問題\\問題文.dat");

// A material folder of the mole screen's two data files, for tests to spoil:
// substance s is CsH2, of 12s + 2 g/mol.
class MoleMaterial {
public:
    MoleMaterial() {
        QDir(dir_.path()).mkpath(QStringLiteral("モル/問題"));
        QString masses;
        QString texts;
        for (int s = 1; s <= 20; ++s) {
            masses += QStringLiteral("%1\n").arg(mass(s));
            texts += text(s) + u'\n';
        }
        write(massesFile, masses);
        write(textsFile, texts);
    }
    static int mass(int s) { return 12 * s + 2; }
    static QString text(int s) {
        return QStringLiteral("物質%1 (C%1H2) について空欄の値を求めよ").arg(s);
    }
    QString base() const { return dir_.path(); }
    void write(const QString& file, QString text) {
        QFile f(util::materialPath(dir_.path(), file));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QStringEncoder("CP932").encode(text.replace(u'\n', QStringLiteral("\r\n"))));
    }
    void remove(const QString& file) { QFile::remove(util::materialPath(dir_.path(), file)); }

private:
    QTemporaryDir dir_;
};

// The program-wide memories as the program makes them, with their windows.
struct Memories {
    util::RecentMemory questions{100, 50, 41};
    util::RecentMemory substances{30, 15, 11};
};

} // namespace moleTest
