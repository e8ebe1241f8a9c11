// The coefficient screen from the keyboard alone, from the menu through one
// problem, checking what the click test checks.
#include "CoefficientScreen.h"
#include "coefficient/CoefficientForm.h"
#include "practice/Spoken.h"
#include "support/KeyboardFixture.h"
#include "util/MaterialPath.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/TextLabel.h"

#include <gtest/gtest.h>

using coefficient::CoefficientForm;
using shell::ScreenId;
using util::materialPath;
using widgets::ImageBox;
using widgets::TextLabel;

namespace {

// The fixture adds nothing of its own: box(), text(), shown() and face() come from
// CoefficientScreen, and focused(), press(), heard, clock and navigator come from the keyboard
// fixture underneath it.
class CoefficientKeysTest : public CoefficientScreen<KeyboardFixture> {
protected:
};

TEST_F(CoefficientKeysTest, OneProblemFromTheMenuWithKeysAlone) {
    startAtTheMenu();
    EXPECT_EQ(focused(), QStringLiteral("Command1"));
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), QStringLiteral("Command2"));
    press(Qt::Key_Return);
    // Return on the second menu command opens the coefficient form, and waitActive hands back the
    // active screen, cast here to the form; once the form is active the menu must be unloaded.
    auto* form = static_cast<CoefficientForm*>(waitActive(ScreenId::Coefficient));
    ASSERT_TRUE(form);
    EXPECT_FALSE(navigator.isLoaded(ScreenId::Menu));
    listen(form);
    EXPECT_EQ(focused(), QStringLiteral("Image2_1")) << "answering starts at box 1";
    // The first question index is kept so the test can later prove that 次 moved on to another
    // problem, and the size of correct gives the box count for every loop below.
    const int first = form->rules().questionIndex();
    const auto correct = form->rules().problem().correct;
    const int boxes = static_cast<int>(correct.size());

    // A digit before a box is chosen only asks for a box.
    press(Qt::Key_3);
    EXPECT_TRUE(shown(QStringLiteral("Label8")));
    EXPECT_EQ(text(QStringLiteral("Label8")),
              QStringLiteral("係数欄を選択した後、数字をクリックして下さい"));
    EXPECT_TRUE(heardSomething(QStringLiteral("係数欄を選択した後、数字をクリックして下さい")));

    // Box 1 wrong at first, every other box right; Right goes along the boxes.
    for (int j = 1; j <= boxes; ++j) {
        EXPECT_EQ(focused(), QStringLiteral("Image2_%1").arg(j));
        press(Qt::Key_Return);
        EXPECT_EQ(box(j)->picturePath(), face(QStringLiteral("r.gif")));
        // Box 1 gets a digit that is never its correct one: for any coefficient from 1 to 8,
        // correct % 8 + 1 is another digit from 1 to 8, so a correct 2 gives 3 and a correct 8
        // gives 1.
        const int d = j == 1 ? correct[0] % 8 + 1 : correct[static_cast<std::size_t>(j - 1)];
        // Qt's digit keys are consecutive, so Key_0 plus d is the key for digit d.
        press(Qt::Key_0 + d);
        EXPECT_EQ(box(j)->picturePath(), face(QStringLiteral("y%1.gif").arg(d)));
        EXPECT_EQ(heard.last(), QStringLiteral("係数%1: %2 入力した数字").arg(j).arg(d));
        // Right moves the focus to the next box, which is what the check at the top of the next
        // pass expects.
        press(Qt::Key_Right);
    }

    ASSERT_TRUE(tabTo(QStringLiteral("command6"))); // 解答判定
    press(Qt::Key_Return);
    // After judging, the wrong box 1 shows the r_h face of its own wrong digit, and every other
    // box shows the g_h face of its correct digit.
    EXPECT_EQ(box(1)->picturePath(), face(QStringLiteral("r_h%1.gif").arg(correct[0] % 8 + 1)));
    for (int j = 2; j <= boxes; ++j)
        EXPECT_EQ(box(j)->picturePath(),
                  face(QStringLiteral("g_h%1.gif").arg(correct[static_cast<std::size_t>(j - 1)])));
    // Each newly correct box is worth 10, so with three boxes this first judgement scores 20.
    EXPECT_EQ(text(QStringLiteral("Label6")), QString::number(10 * (boxes - 1)));
    EXPECT_TRUE(shown(QStringLiteral("Image8")));
    EXPECT_FALSE(shown(QStringLiteral("command7")));
    EXPECT_EQ(focused(), QStringLiteral("Image8")) << "the legend keeps the judge button's focus";
    EXPECT_TRUE(heard.last().startsWith(QStringLiteral("係数1 誤り、係数2 正解")))
        << heard.last().toStdString();
    EXPECT_TRUE(heard.last().endsWith(QStringLiteral("%1 問中 %2 問正解、得点 %3")
                                          .arg(boxes)
                                          .arg(boxes - 1)
                                          .arg(10 * (boxes - 1))));

    // The timed hold is driven by hand: the clock moves on and markTick runs the chrome's tick, so
    // the focus check below sees the hold end.
    clock.advance(3);
    form->chrome().markTick();
    EXPECT_EQ(focused(), QStringLiteral("command6")) << "back on the judge button";
    ASSERT_TRUE(tabTo(QStringLiteral("Image2_1")));
    // Return selects box 1 again and Backspace empties it, back to r.gif, before the correct digit
    // goes in.
    press(Qt::Key_Return);
    press(Qt::Key_Backspace); // 係数削除
    EXPECT_EQ(box(1)->picturePath(), face(QStringLiteral("r.gif")));
    press(Qt::Key_0 + correct[0]);
    ASSERT_TRUE(tabTo(QStringLiteral("command6")));
    press(Qt::Key_Return);
    EXPECT_EQ(box(1)->picturePath(), face(QStringLiteral("g_h%1.gif").arg(correct[0])));
    // Only box 1 is newly correct now, so the score rises by 10 to the full 10 per box, for
    // example 30 with three boxes.
    EXPECT_EQ(text(QStringLiteral("Label6")), QString::number(10 * boxes));
    ASSERT_TRUE(shown(QStringLiteral("command7")));
    EXPECT_EQ(focused(), QStringLiteral("command7")) << "次 takes the focus when it appears";
    EXPECT_TRUE(heard.last().endsWith(practice::spokenNextAppears())) << heard.last().toStdString();

    press(Qt::Key_Return); // 次
    EXPECT_FALSE(shown(QStringLiteral("command7")));
    EXPECT_NE(form->rules().questionIndex(), first);
    EXPECT_EQ(text(QStringLiteral("Label3")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("Label6")), QString::number(10 * boxes));
    // The bound is the new problem's boxCount, because the next problem may have a different
    // number of boxes.
    for (int j = 1; j <= form->rules().boxCount(); ++j)
        EXPECT_EQ(box(j)->picturePath(), face(QStringLiteral("w.gif"))) << j;
    EXPECT_EQ(focused(), QStringLiteral("Image2_1"));
    EXPECT_TRUE(heard.last().startsWith(QStringLiteral("第2問 ") + form->rules().problem().title))
        << heard.last().toStdString();

    // Escape must leave the screen loaded and log no errors.
    press(Qt::Key_Escape); // means nothing on a practice screen
    EXPECT_TRUE(navigator.isLoaded(ScreenId::Coefficient));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
