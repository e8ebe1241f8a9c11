// The reaction screen's data read from a material folder: the generated one,
// and a copy with a file missing or spoilt.
#include "GeneratedMaterial.h"
#include "support/MaterialCopy.h"
#include "support/ScreenFixture.h"
#include "support/ShownPath.h"

#include <gtest/gtest.h>

using reaction::ReactionData;
using shell::ScreenId;
using util::DataError;

namespace {

using namespace reactionTest;

// Paths in the form DataError reports, and the form the shown error is built from.
const QString reactions = QStringLiteral("\\反応量\\反応式.dat");
const QString texts = QStringLiteral("\\反応量\\名称.dat");

TEST(ReactionDataTest, ReadsTheGeneratedMaterial) {
    const ReactionData& d = material();
    // Substance 7 is reaction 1's third substance, checked again by substanceNo[3] below.
    EXPECT_FLOAT_EQ(d.molarMassOf(7), 17); // NH3
    const auto& first = d.reaction(1);     // N2 + 3H2 →（触媒） 2NH3
    EXPECT_EQ(first.substanceCount, 3);
    EXPECT_EQ(first.coefficient[2], 3);
    EXPECT_EQ(first.substanceNo[3], 7);
    EXPECT_EQ(d.substance(7).name, QStringLiteral("アンモニア"));
    EXPECT_EQ(d.equation(1), QStringLiteral("N2 + 3H2 →（触媒） 2NH3"));
}

TEST(ReactionDataTest, AMissingFileIsNamed) {
    MaterialCopy copy(QStringLiteral("反応量"));
    copy.remove(texts);
    try {
        ReactionData::load(copy.base());
        ADD_FAILURE() << "picture texts missing: loaded";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), texts);
        EXPECT_EQ(e.line(), 0);
        EXPECT_TRUE(e.problem().contains(QStringLiteral("見つかりません")))
            << e.problem().toStdString();
    }
}

class ReactionBadDataScreenTest : public ScreenFixture {};

TEST_F(ReactionBadDataScreenTest, BadDataSendsTheLearnerBackToTheMenuWithTheFileNamed) {
    MaterialCopy copy(QStringLiteral("反応量"));
    // A first record naming substance 21, then twelve valid records. The count is right, so only
    // the 1–20 range check can fail.
    QString spoilt = QStringLiteral("2,1,3,2,21\n");
    for (int i = 0; i < 12; ++i)
        spoilt += QStringLiteral("3,1,3,3,1,2,7\n");
    copy.write(reactions, spoilt);
    state.basePath = copy.base();
    navigator.show(ScreenId::Reaction);
    // The error is handled after events are processed, so the screens are inspected only after
    // settling.
    settle();
    EXPECT_FALSE(navigator.isLoaded(ScreenId::Reaction));
    EXPECT_TRUE(navigator.isLoaded(ScreenId::Menu));
    // Exactly one error is reported, and it names the file in its shown form.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(testSupport::shownPath(reactions))) << errors[0].toStdString();
}

} // namespace
