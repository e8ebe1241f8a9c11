// The formula screen from the keyboard alone, from the menu through one set,
// checking what the click test checks.
#include "formula/FormulaForm.h"
#include "practice/Spoken.h"
#include "support/KeyboardFixture.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/RectShape.h"
#include "util/widgets/TextLabel.h"

#include <gtest/gtest.h>

using formula::FormulaForm;
using shell::ScreenId;
using widgets::ImageBox;
using widgets::RectShape;
using widgets::TextLabel;

namespace {

const QColor correctGreen(0, 200, 0);
const QColor wrongRed(255, 0, 0);

// Drives the formula screen with keys only, through the fixture's tabTo, press and focused, and
// checks what the screen speaks through heard.
class FormulaKeysTest : public KeyboardFixture {
protected:
    template <class T = QWidget> T* get(const QString& name) {
        T* w = control<T>(ScreenId::Formula, name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    RectShape* shape(int r) { return get<RectShape>(QStringLiteral("Shape1_%1").arg(r)); }
    QString score() { return get<TextLabel>(QStringLiteral("Label5"))->text(); }
    bool shown(const QString& name) { return !get(name)->isHidden(); }
    // Row r chosen with Enter, then each glyph of the codes from the palette.
    void enterCodes(int r, const QString& codes) {
        ASSERT_TRUE(tabTo(QStringLiteral("Image4_%1").arg(r)));
        press(Qt::Key_Return);
        for (qsizetype i = 0; i < codes.size(); i += 2) {
            ASSERT_TRUE(tabTo(QStringLiteral("Image2_%1").arg(codes.mid(i, 2).toInt())));
            press(Qt::Key_Space);
        }
    }
    // Judging is Return on Command4 once the focus has reached it.
    void judge() {
        ASSERT_TRUE(tabTo(QStringLiteral("Command4")));
        press(Qt::Key_Return);
    }
};

TEST_F(FormulaKeysTest, OneSetFromTheMenuWithKeysAlone) {
    startAtTheMenu();
    press(Qt::Key_Return); // 化学式の練習 has the focus first
    auto* form = static_cast<FormulaForm*>(waitActive(ScreenId::Formula));
    ASSERT_TRUE(form);
    // From here on, every text the form speaks is recorded in heard, with the latest last.
    listen(form);
    // The screen opens with the first row area focused.
    EXPECT_EQ(focused(), QStringLiteral("Image4_1"));
    QStringList firstNames;
    for (int r = 1; r <= 10; ++r)
        firstNames << form->rules().row(r).name;

    // Nine right; row 10 wrong, the correct glyphs in the wrong order.
    for (int r = 1; r <= 10; ++r) {
        QString codes = form->rules().row(r).correctCode;
        // Only row 10 is rotated, so nine of ten are right and the score is 90.
        if (r == 10)
            codes = codes.mid(2) + codes.left(2);
        enterCodes(r, codes);
    }
    // Choosing row 10 is announced with its circled number and then with what the row holds.
    EXPECT_TRUE(heard.last().startsWith(QStringLiteral("解答欄⑩ 選択中: ")))
        << heard.last().toStdString();
    judge();
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(shape(r)->fillColor(), r <= 9 ? correctGreen : wrongRed) << r;
        EXPECT_TRUE(shape(r)->isFilled()) << r;
    }
    EXPECT_EQ(score(), QStringLiteral("90"));
    EXPECT_TRUE(shown(QStringLiteral("Image6")));
    EXPECT_FALSE(shown(QStringLiteral("command7")));
    EXPECT_TRUE(heard.last().contains(QStringLiteral("解答欄⑨ 正解、解答欄⑩ 誤り")));
    EXPECT_TRUE(heard.last().endsWith(QStringLiteral("10 問中 9 問正解、得点 90")));

    // Command4 can be reached again only after the clock moves on and the chrome's tick runs.
    clock.advance(3);
    form->chrome().markTick();
    ASSERT_TRUE(tabTo(QStringLiteral("Image4_10")));
    press(Qt::Key_Return);
    ASSERT_TRUE(tabTo(QStringLiteral("Command2"))); // 全式削除
    press(Qt::Key_Return);
    // After Command2, the chosen row is announced as empty.
    EXPECT_EQ(heard.last(), QStringLiteral("解答欄⑩ 選択中: 空き"));
    enterCodes(10, form->rules().row(10).correctCode);
    judge();
    EXPECT_EQ(shape(10)->fillColor(), correctGreen);
    EXPECT_EQ(score(), QStringLiteral("100"));
    ASSERT_TRUE(shown(QStringLiteral("command7")));
    // Once all ten are right, the focus moves to command7, so Return starts the next set.
    EXPECT_EQ(focused(), QStringLiteral("command7"));
    EXPECT_TRUE(heard.last().endsWith(practice::spokenNextAppears()));

    press(Qt::Key_Return); // 次
    EXPECT_FALSE(shown(QStringLiteral("command7")));
    EXPECT_EQ(score(), QStringLiteral("100"));
    for (int r = 1; r <= 10; ++r) {
        EXPECT_FALSE(shape(r)->isFilled()) << r;
        EXPECT_FALSE(firstNames.contains(form->rules().row(r).name));
    }
    // The new set puts the focus back on the first row and announces it with its circled number
    // and new name.
    EXPECT_EQ(focused(), QStringLiteral("Image4_1"));
    EXPECT_TRUE(heard.last().startsWith(QStringLiteral("①") + form->rules().row(1).name));
}

} // namespace
