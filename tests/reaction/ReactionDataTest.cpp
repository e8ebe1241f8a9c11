// Reading the reaction screen's data files, and what bad data leads to.
#include "reaction/ReactionData.h"

#include "ReactionTestSupport.h"
#include "util/DataError.h"

#include <QStringList>

#include <gtest/gtest.h>

using reaction::ReactionData;
using util::DataError;

namespace {

using namespace reactionTest;

// Paths of the three data files in the form DataError reports them. The bad-data cases compare
// e.file() with these, and the loop below also compares against them to pick which text to spoil.
const QString molarMasses = QStringLiteral("\\反応量\\分子量.dat");
const QString reactions = QStringLiteral("\\反応量\\反応式.dat");
const QString texts = QStringLiteral("\\反応量\\名称.dat");

// The fixture's masses, the first replaced; fewer or more of them.
QString masses(int count, const QString& first = QStringLiteral("44")) {
    // Splitting with SkipEmptyParts drops the empty piece after the trailing newline. values[0] is
    // then replaced, so the fixture must hold at least one mass.
    QStringList values = fixtureTexts().molarMasses.split(u'\n', Qt::SkipEmptyParts);
    values[0] = first;
    // Trims or pads to exactly count values, padding with "2". For example, masses(21) is the
    // fixture's values followed by one extra "2".
    while (values.size() > count)
        values.removeLast();
    while (values.size() < count)
        values << QStringLiteral("2");
    // Ends with a newline, like the fixture text it stands in for.
    return values.join(u'\n') + u'\n';
}

// The fixture's records after the given first one: twelve more by default.
QString reactionsAfter(const QString& first, int more = 12) {
    // mid(1, more) skips the fixture's first record. With the default of twelve, the given first
    // record plus twelve makes the thirteen that the checks below accept. Passing 11 leaves the
    // file one record short.
    const QStringList records = fixtureTexts().reactions.split(u'\n', Qt::SkipEmptyParts);
    // The newline after the join is added only when records follow, so more == 0 gives just the
    // first record and its newline.
    return first + u'\n' + records.mid(1, more).join(u'\n') +
           (more > 0 ? QStringLiteral("\n") : QString());
}

// Fields are counted across line breaks, so a line may hold several fields or stop in the middle
// of a record.
TEST(ReactionDataTest, FieldsMaySpreadOverLines) {
    FixtureTexts t = fixtureTexts();
    t.molarMasses = QStringLiteral("44, 18,55\n") + t.molarMasses.section(u'\n', 3);
    // The record is "count, then coefficient and substance pairs", broken mid-pair: "1,1,1" is
    // pair (1,1) plus the next coefficient, and "4,1,5" completes (1,4) and adds (1,5).
    t.reactions = reactionsAfter(QStringLiteral("3\n1,1,1\n4,1,5"));
    const ReactionData d = fromTexts(t);
    EXPECT_FLOAT_EQ(d.molarMassOf(2), 18);
    EXPECT_FLOAT_EQ(d.molarMassOf(3), 55);
    EXPECT_FLOAT_EQ(d.molarMassOf(20), 2);
    // The record's fields are indexed from 1: substanceNo[3] is the third pair's substance, 5.
    EXPECT_EQ(d.reaction(1).substanceCount, 3);
    EXPECT_EQ(d.reaction(1).substanceNo[3], 5);
    // Records 2 to 13 and the picture texts are the fixture's own, so they still read as before.
    EXPECT_EQ(d.reaction(13).coefficient[2], 2);
    EXPECT_EQ(d.equation(2), QStringLiteral("2H2O → H4O2"));
}

TEST(ReactionDataTest, BadDataNamesTheFile) {
    const struct {
        const char* name;
        // A reference to one of the path constants above; it is both the expected e.file() and the
        // key for choosing the file to spoil.
        const QString& file;
        QString text;
        int line;
        const char* problem;
    } cases[] = {
        {"too few molar masses", molarMasses, masses(19), 20, "欄が足りません"},
        // A record more shifts nothing the screen reads, but it says the
        // file is not what the exercise takes.
        {"a molar mass too many", molarMasses, masses(21), 21, "分子量が 21 件あります"},
        {"a field too many on line 1", molarMasses,
         QStringLiteral("44,1\n") + masses(20).section(u'\n', 1), 20, "分子量が 21 件あります"},
        {"a reaction too many", reactions,
         fixtureTexts().reactions + QStringLiteral("3,1,1,1,4,1,5\n"), 14, "反応が 14 件あります"},
        {"an equation too many", texts,
         fixtureTexts().pictureTexts + QStringLiteral("\"CO2 → C + O2\"\n"), 34,
         "反応式が 14 件あります"},
        {"molar mass not a number", molarMasses, masses(20, QStringLiteral("abc")), 1,
         "数値が必要"},
        {"molar mass zero", molarMasses, masses(20, QStringLiteral("0")), 1, "分子量"},
        {"molar mass negative", molarMasses, masses(20, QStringLiteral("-2")), 1, "分子量"},
        {"too few reactions", reactions, reactionsAfter(QStringLiteral("3,1,3,3,1,2,7"), 11), 13,
         "欄が足りません"},
        {"record cut short", reactions, QStringLiteral("3,1,3,3,1,2"), 1, "欄が足りません"},
        {"five substances", reactions, reactionsAfter(QStringLiteral("5,1,1,1,2,1,3,1,4,1,5")), 1,
         "範囲 1〜4"},
        {"no substance", reactions, reactionsAfter(QStringLiteral("0")), 1, "範囲 1〜4"},
        {"substance 21", reactions, reactionsAfter(QStringLiteral("2,1,3,2,21")), 1, "範囲 1〜20"},
        {"substance 0", reactions, reactionsAfter(QStringLiteral("2,1,0,2,7")), 1, "範囲 1〜20"},
        {"coefficient 0", reactions, reactionsAfter(QStringLiteral("2,0,3,2,7")), 1, "範囲 1〜"},
        {"coefficient not a number", reactions, reactionsAfter(QStringLiteral("2,x,3,2,7")), 1,
         "整数が必要"},
        {"picture texts cut short", texts, QStringLiteral("\"水素\",\"H2\"\n"), 2,
         "欄が足りません"},
    };
    for (const auto& c : cases) {
        FixtureTexts t = fixtureTexts();
        // Any path other than the mass and reaction files spoils the picture texts.
        QString& spoilt = c.file == molarMasses ? t.molarMasses
                          : c.file == reactions ? t.reactions
                                                : t.pictureTexts;
        spoilt = c.text;
        try {
            // Reading must throw. If it does not, the failure is recorded and the loop goes on to
            // the next case.
            fromTexts(t);
            ADD_FAILURE() << c.name << ": read";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), c.file) << c.name;
            EXPECT_EQ(e.line(), c.line) << c.name;
            EXPECT_TRUE(e.problem().contains(QString::fromUtf8(c.problem)))
                << c.name << ": " << e.problem().toStdString();
        }
    }
}

} // namespace

namespace {

// Where two files state the same fact, they must agree; a copy edited in one
// file only is refused, naming the file and line of the number and both values.
TEST(ReactionDataTest, FactsStatedTwiceMustAgree) {
    const FixtureTexts good = fixtureTexts();
    // One reaction record per non-empty line, so records[r - 1] is reaction r.
    const QStringList records = good.reactions.split(u'\n', Qt::SkipEmptyParts);
    QStringList textLines = good.pictureTexts.split(u'\n', Qt::SkipEmptyParts);
    // joined puts back the trailing newline that SkipEmptyParts removed.
    const auto joined = [](const QStringList& lines) { return lines.join(u'\n') + u'\n'; };
    // Copies the records, so every case starts from the unchanged fixture.
    const auto withRecord = [&](int r, const QString& record) {
        QStringList changed = records;
        changed[r - 1] = record;
        return joined(changed);
    };
    const auto withTextLine = [&](int line, const QString& text) {
        QStringList changed = textLines;
        changed[line - 1] = text;
        return joined(changed);
    };
    QStringList everyMassPlusTwo;
    for (const QString& m : good.molarMasses.split(u'\n', Qt::SkipEmptyParts))
        everyMassPlusTwo << QString::number(m.toInt() + 2);
    QStringList recordOneTwice = records;
    recordOneTwice[1] = records[0];
    QStringList swapped = textLines;
    swapped.swapItemsAt(20, 21); // the equations of reactions 1 and 2

    const struct {
        const char* name;
        QString molarMasses, reactions, pictureTexts;
        const QString& file;
        int line;
        const char* says;
    } cases[] = {
        {"every mass plus 2", joined(everyMassPlusTwo), good.reactions, good.pictureTexts,
         molarMasses, 1, "分子量 46 は、名称.dat の化学式 CO2 から求めた 44 と合いません"},
        {"one mass off by a unit",
         QString(good.molarMasses).replace(QStringLiteral("\n32\n"), QStringLiteral("\n33\n")),
         good.reactions, good.pictureTexts, molarMasses, 5, "33"},
        {"the first coefficient plus one", good.molarMasses,
         withRecord(1, QStringLiteral("3,2,1,1,4,1,5")), good.pictureTexts, reactions, 1,
         "係数 2 の CO2 ですが、名称.dat の反応式「CO2 → C + O2」では係数 1"},
        {"a reaction line twice", good.molarMasses, joined(recordOneTwice), good.pictureTexts,
         reactions, 2, "反応式「2H2O → H4O2」"},
        {"two equations swapped", good.molarMasses, good.reactions, joined(swapped), reactions, 1,
         "2H2O → H4O2"},
        {"a substance missing from the equation", good.molarMasses,
         withRecord(1, QStringLiteral("2,1,1,1,4")), good.pictureTexts, reactions, 1,
         "物質は 2 つですが"},
        {"an equation that does not balance, in both files", good.molarMasses,
         withRecord(2, QStringLiteral("2,1,2,1,6")),
         withTextLine(22, QStringLiteral("\"H2O → H4O2\"")), reactions, 2,
         "H の原子の数が左辺 2、右辺 4"},
        {"coefficients that can be divided", good.molarMasses,
         withRecord(2, QStringLiteral("2,4,2,2,6")),
         withTextLine(22, QStringLiteral("\"4H2O → 2H4O2\"")), reactions, 2, "2 で割り切れます"},
        {"an equation that cannot be read", good.molarMasses, good.reactions,
         withTextLine(21, QStringLiteral("\"CO2 = C + O2\"")), texts, 21, "読めません"},
        {"an element off the strip",
         good.molarMasses.section(u'\n', 0, 18) + QStringLiteral("\n46\n"), good.reactions,
         withTextLine(20, QStringLiteral("\"ナトリウム\",\"Na2\"")), texts, 20,
         "原子量の帯にない元素"},
    };
    for (const auto& c : cases) {
        try {
            // Calls ReactionData::fromTexts directly with the three texts, instead of the support
            // helper that takes a FixtureTexts.
            ReactionData::fromTexts(c.molarMasses, c.reactions, c.pictureTexts);
            ADD_FAILURE() << c.name << ": read";
        } catch (const DataError& e) {
            // The full message is printed on failure, so a mismatch shows what was reported
            // instead.
            EXPECT_EQ(e.file(), c.file) << c.name << ": " << e.message().toStdString();
            EXPECT_EQ(e.line(), c.line) << c.name << ": " << e.message().toStdString();
            EXPECT_TRUE(e.problem().contains(QString::fromUtf8(c.says)))
                << c.name << ": " << e.problem().toStdString();
        }
    }
}

} // namespace
