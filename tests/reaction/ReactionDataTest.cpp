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

const QString molarMasses = QStringLiteral("\\反応量\\分子量.dat");
const QString reactions = QStringLiteral("\\反応量\\反応式.dat");
const QString texts = QStringLiteral("\\反応量\\名称.dat");

QString masses(int count, const QString& first = QStringLiteral("2")) {
    QStringList values{first};
    for (int i = 1; i < count; ++i)
        values << QStringLiteral("44");
    return values.join(u'\n') + u'\n';
}

// Thirteen good records after the given first one.
QString reactionsAfter(const QString& first, int more = 12) {
    QString text = first + u'\n';
    for (int i = 0; i < more; ++i)
        text += QStringLiteral("3,1,3,3,1,2,7\n");
    return text;
}

TEST(ReactionDataTest, FieldsMaySpreadOverLinesAndWhatFollowsIsIgnored) {
    FixtureTexts t = fixtureTexts();
    t.molarMasses = QStringLiteral("2, 32,28\n") + masses(17) + QStringLiteral("extra,x\n");
    t.reactions = reactionsAfter(QStringLiteral("3\n1,3,3,1\n2,7")) + QStringLiteral("9,9,9\n");
    const ReactionData d = fromTexts(t);
    EXPECT_FLOAT_EQ(d.molarMassOf(2), 32);
    EXPECT_FLOAT_EQ(d.molarMassOf(20), 44);
    EXPECT_EQ(d.reaction(1).substanceCount, 3);
    EXPECT_EQ(d.reaction(1).substanceNo[3], 7);
    EXPECT_EQ(d.reaction(13).coefficient[2], 3);
}

TEST(ReactionDataTest, BadDataNamesTheFile) {
    const struct {
        const char* name;
        const QString& file;
        QString text;
        int line;
        const char* problem;
    } cases[] = {
        {"too few molar masses", molarMasses, masses(19), 20, "欄が足りません"},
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
        QString& spoilt = c.file == molarMasses ? t.molarMasses
                          : c.file == reactions ? t.reactions
                                                : t.pictureTexts;
        spoilt = c.text;
        try {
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
