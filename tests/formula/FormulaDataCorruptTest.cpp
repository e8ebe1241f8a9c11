// The formula screen's four data files spoilt one way at a time, and what
// the learner then sees.
#include "FormulaFixture.h"
#include "formula/FormulaPractice.h"
#include "support/MaterialCopy.h"
#include "support/ScreenFixture.h"

#include <functional>
#include <gtest/gtest.h>

using formula::FormulaData;
using formula::FormulaPractice;
using shell::ScreenId;
using util::DataError;

namespace {

using namespace formulaTest;

const QString elements = QStringLiteral("\\化学式\\データ\\元素.dat");
const QString cationsFile = QStringLiteral("\\化学式\\データ\\陽イオン.dat");
const QString anionsFile = QStringLiteral("\\化学式\\データ\\陰イオン.dat");
const QString exclusions = QStringLiteral("\\化学式\\データ\\除外.dat");

QString dropLastLine(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    lines.removeLast();
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString replaceFirst(const QString& text, const QString& from, const QString& to) {
    QString result = text;
    const qsizetype at = result.indexOf(from);
    return at < 0 ? result : result.replace(at, from.size(), to);
}

// A record written twice, as a slip of copy and paste: the copy follows line n.
QString repeatingLine(const QString& text, int n) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.insert(n, lines.at(n - 1));
    return lines.join(QStringLiteral("\r\n"));
}

// The file cut off just after the first occurrence of `end`, mid-line.
QString cutAfter(const QString& text, const QString& end) {
    return text.left(text.indexOf(end) + end.size());
}

struct Corruption {
    const char* name;
    QString file;
    // nullptr: the file is removed; else its text is replaced by what this returns.
    std::function<QString(const QString&)> edit;
    // Where the fault is reported and a part of its description; line -1
    // and no text where any line and wording will do.
    int line = -1;
    const char* problem = nullptr;
};

void PrintTo(const Corruption& c, std::ostream* os) {
    *os << c.name;
}

using Edit = std::function<QString(const QString&)>;
Edit replacing(const char* from, const char* to) {
    return [=](const QString& t) {
        return replaceFirst(t, QString::fromUtf8(from), QString::fromUtf8(to));
    };
}
Edit replacedBy(const QString& text) {
    return [=](const QString&) { return text; };
}
Edit repeating(int line) {
    return [=](const QString& t) { return repeatingLine(t, line); };
}
Edit cutAfter(const char* end) {
    return [=](const QString& t) { return cutAfter(t, QString::fromUtf8(end)); };
}

const Corruption corruptions[] = {
    {"elementsMissing", elements, nullptr},
    {"cationsMissing", cationsFile, nullptr},
    {"anionsMissing", anionsFile, nullptr},
    {"exclusionsMissing", exclusions, nullptr},
    {"elementsTooFew", elements, dropLastLine},
    {"anionsTooFew", anionsFile, dropLastLine},
    {"elementCodeNotTwoDigits", elements, replacing("\"05\"", "\"5\"")},
    {"elementCodeOfAnotherGlyph", elements, replacing("\"01\"", "\"02\"")},
    {"elementWidthZero", elements, replacing("\"01\",2", "\"01\",0")},
    {"elementWidthNotANumber", elements, replacing("\"01\",2", "\"01\",二")},
    {"chargeNotANumber", cationsFile, replacing("\"水素\",1", "\"水素\",x")},
    {"chargeTooHigh", anionsFile, replacing("\"リン酸\",3", "\"リン酸\",4")},
    {"chargeZero", cationsFile, replacing("\"水素\",1", "\"水素\",0")},
    {"ionNameEmpty", cationsFile, replacing("\"水素\"", "\"\"")},
    {"ionCodeOddLength", anionsFile, replacing("\"1811\"", "\"181\"")},
    {"ionCodeBeyondGlyphs", cationsFile, replacing("\"11\"", "\"27\"")},
    {"ionCodeZero", cationsFile, replacing("\"11\"", "\"00\"")},
    {"ionCodeNotDigits", anionsFile, replacing("\"07\"", "\"0x\"")},
    {"ionCodeEmpty", anionsFile, replacing("\"07\"", "\"\"")},
    {"exclusionsWithoutFinalZero", exclusions, replacedBy(QStringLiteral("3,5,0\n"))},
    {"exclusionGroupNotEnded", exclusions, replacedBy(QStringLiteral("3,5\n"))},
    {"exclusionCationOutOfRange", exclusions, replacedBy(QStringLiteral("16,1,0\n0\n"))},
    {"exclusionAnionOutOfRange", exclusions, replacedBy(QStringLiteral("3,16,0\n0\n"))},
    {"exclusionNegative", exclusions, replacedBy(QStringLiteral("3,-1,0\n0\n"))},
    {"exclusionNotANumber", exclusions, replacedBy(QStringLiteral("3,硫酸,0\n0\n"))},
    {"only101Pairs", exclusions, replacedBy(exclusionsLeaving(101))},
    {"cationRecordTwice", cationsFile, repeating(3), 4, "3 行目にも"},
    {"anionRecordTwice", anionsFile, repeating(14), 15, "14 行目にも"},
    {"cationUnderTwoNames", cationsFile,
     replacing("\"リチウム\",1,\"14\"", "\"リチウム\",1,\"11\""), 2, "1 行目の「水素」と同じ"},
    {"exclusionGroupOfACationTwice", exclusions, replacedBy(QStringLiteral("1,1,0\n1,2,0\n0\n")), 2,
     "陽イオン 1 の組が 1 行目にも"},
    {"exclusionGroupOfACationTwiceWhenEmpty", exclusions,
     replacedBy(QStringLiteral("3,0\n4,1,0\n3,5,0\n0\n")), 3, "陽イオン 3 の組"},
    {"exclusionAnionTwiceInAGroup", exclusions, replacedBy(QStringLiteral("3,5,5,0\n0\n")), 1,
     "陰イオン 5 が 2 回"},
    // A group's closing 0 left out: the next cation is read as an anion
    // of this group, and its own anion then comes again.
    {"exclusionGroupEndLeftOut", exclusions,
     replacedBy(QStringLiteral("1,1,4,0\n3,5\n5,2,0\n5,3,0\n0\n")), 3, "陰イオン 5 が 2 回"},
    {"cationsCutAfterAComma", cationsFile, cutAfter("\"水素\","), 1, "途中で終わって"},
    {"cationsCutInsideQuotes", cationsFile, cutAfter("\"水素\",1,\"1"), 1, "途中で終わって"},
    {"elementsCutAfterAComma", elements, cutAfter("\"02\","), 2, "途中で終わって"},
    {"exclusionsCutAfterAComma", exclusions, replacedBy(QStringLiteral("3,5,")), 1,
     "途中で終わって"},
};

class FormulaDataCorruptTest : public ScreenFixture,
                               public ::testing::WithParamInterface<Corruption> {
protected:
    void SetUp() override {
        const Corruption& c = GetParam();
        if (c.edit)
            copy.write(c.file, c.edit(copy.read(c.file)));
        else
            copy.remove(c.file);
    }
    MaterialCopy copy{QStringLiteral("化学式")};
};

// The file as the learner's message names it: from the material folder,
// with slashes.
QString shown(const QString& file) {
    return QString(file).replace(u'\\', u'/').mid(1);
}

TEST_P(FormulaDataCorruptTest, IsADataErrorNamingTheFile) {
    const Corruption& c = GetParam();
    try {
        // As the screen loads: the files, then the rules over the program's
        // memory of asked pairs, which needs more pairs than it blocks.
        const FormulaPractice rules(FormulaData::load(copy.base()), state.formula.questions, clock,
                                    random);
        FAIL() << "no DataError";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), c.file);
        EXPECT_TRUE(e.message().contains(shown(c.file))) << e.message().toStdString();
        if (c.line >= 0) {
            EXPECT_EQ(e.line(), c.line);
        }
        if (c.problem) {
            EXPECT_TRUE(e.problem().contains(QString::fromUtf8(c.problem)))
                << e.problem().toStdString();
        }
        // An empty quotation says nothing about what is wrong.
        EXPECT_FALSE(e.problem().contains(QStringLiteral("「」"))) << e.problem().toStdString();
    }
}

TEST_P(FormulaDataCorruptTest, LeavesTheScreenClosedAndShowsTheMenu) {
    state.basePath = copy.base();
    navigator.show(ScreenId::Formula);
    settle();
    EXPECT_FALSE(navigator.isLoaded(ScreenId::Formula));
    EXPECT_TRUE(navigator.isLoaded(ScreenId::Menu));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(shown(GetParam().file))) << errors.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Corrupt, FormulaDataCorruptTest, ::testing::ValuesIn(corruptions),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
