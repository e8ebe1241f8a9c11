/*
 * Drives one calculator question end to end through the KeyboardFixture helpers: press, type and
 * tabTo move the focus and send keys, and listen records every announcement into heard. A
 * CalculatorExercise tells the single method which screen to open, how far down the menu it sits,
 * how to reach that screen's CalculatorPractice, and which frame picture each box state shows. The
 * expected answers come from the practice's AnswerBoxes rather than being typed into the test, so
 * the same run serves every calculator exercise. Steps depend on order: listen must come before
 * the first transfer, and the boxes are read only once the screen is active.
 */
#pragma once

// One question of a screen worked with the calculator (モル, 反応量), from the
// menu, with keys alone: the calculator typed on from the keyboard, 解答転送
// and 解答判定 reached with Tab and pressed with Enter, one box answered
// wrong, judged, corrected with Backspace (数値削除), then 次.
#include "calculator/CalculatorPractice.h"
#include "calculator/CalculatorScreen.h"
#include "practice/Spoken.h"
#include "support/KeyboardFixture.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/TextLabel.h"

#include <functional>
#include <vector>

// One calculator exercise as solveOneQuestion needs it; rules maps the active window to the
// practice whose boxes() give each box's rounded answer and whether it is given or a whole number.
struct CalculatorExercise {
    shell::ScreenId screen;
    int menuDowns; // Down presses from 化学式の練習 to the exercise's menu button
    std::function<const calculator::CalculatorPractice&(shell::FormWindow*)> rules;
    // The frame picture of box b in the state of the letter (w, b, g, r …).
    std::function<QString(int b, const char* letter)> frame;
};

class CalculatorKeysFixture : public KeyboardFixture {
protected:
    // Like control(), but a missing control is recorded as a failure with its name; the null is
    // still returned to the caller.
    template <class T = QWidget> T* get(shell::ScreenId id, const QString& name) {
        T* w = control<T>(id, name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    void solveOneQuestion(const CalculatorExercise& e) {
        const shell::ScreenId id = e.screen;
        auto text = [&](const QString& name) { return get<widgets::TextLabel>(id, name)->text(); };
        auto shown = [&](const QString& name) { return !get(id, name)->isHidden(); };
        auto frame = [&](int b) {
            return get<widgets::ImageBox>(id, QStringLiteral("Image9_%1").arg(b))->picturePath();
        };

        startAtTheMenu();
        for (int i = 0; i < e.menuDowns; ++i)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
        // The cast assumes the exercise's screen id loads a CalculatorScreen; waitActive returns
        // null when nothing is loaded, and the assertion stops the test there.
        auto* screen = static_cast<calculator::CalculatorScreen*>(waitActive(id));
        ASSERT_TRUE(screen);
        // Connected before any key reaches the screen, so the transfer refusal below is already
        // recorded in heard.
        listen(screen);
        EXPECT_EQ(focused(), QStringLiteral("Image9_1")) << "answering starts at the first box";
        const calculator::AnswerBoxes& boxes = e.rules(screen).boxes();
        auto answer = [&](int b) { return boxes.box(b).answer.rounded; };

        // A transfer before a box is chosen only asks for one.
        type(QStringLiteral("12"));
        ASSERT_TRUE(tabTo(QStringLiteral("Command8"))); // 解答転送
        press(Qt::Key_Return);
        EXPECT_EQ(text(QStringLiteral("Label8")),
                  QStringLiteral("解答欄を選択した後、実行して下さい"));
        EXPECT_TRUE(heardSomething(QStringLiteral("解答欄を選択した後、実行して下さい")));
        // The refused transfer leaves the typed 12 on the display, which AC then clears so the
        // first fill starts from 0.
        EXPECT_EQ(screen->calculator().displayText(), QStringLiteral("12"));
        ASSERT_TRUE(tabTo(QStringLiteral("command6_11"))); // AC
        press(Qt::Key_Return);

        std::vector<int> open;
        int wrong = 0; // the box answered wrong first: one that takes a point
        // Given boxes are skipped; wrong becomes the first open box whose answer is not a whole
        // number.
        for (int b = 1; b <= boxes.count(); ++b) {
            if (boxes.box(b).given())
                continue;
            open.push_back(b);
            if (wrong == 0 && !boxes.box(b).answer.wholeNumber)
                wrong = b;
        }
        // At least two open boxes, so one wrong answer still leaves a right one to score.
        ASSERT_GE(open.size(), 2u);
        ASSERT_NE(wrong, 0);
        auto fill = [&](int b, const QString& value) {
            ASSERT_TRUE(tabTo(QStringLiteral("Image9_%1").arg(b)));
            press(Qt::Key_Return);
            type(value);
            ASSERT_TRUE(tabTo(QStringLiteral("Command8")));
            press(Qt::Key_Return);
        };
        // Any value other than the answer will do: 9.9, or 8.8 when the answer itself is 9.9.
        const QString wrongValue =
            answer(wrong) == QStringLiteral("9.9") ? QStringLiteral("8.8") : QStringLiteral("9.9");
        for (int b : open) {
            fill(b, b == wrong ? wrongValue : answer(b));
            EXPECT_EQ(text(QStringLiteral("Label2_%1").arg(b)), b == wrong ? wrongValue : answer(b))
                << b;
            // Each transfer is expected to reset the display to 0 before the next box is typed.
            EXPECT_EQ(screen->calculator().displayText(), QStringLiteral("0"));
        }
        const int n = static_cast<int>(open.size());

        ASSERT_TRUE(tabTo(QStringLiteral("Command5"))); // 解答判定
        press(Qt::Key_Return);
        for (int b : open)
            EXPECT_EQ(frame(b), e.frame(b, b == wrong ? "r" : "g")) << b;
        // Ten points per right box: with three open boxes and one wrong, the score is 20 and the
        // spoken summary reads 3 問中 2 問正解、得点 20.
        EXPECT_EQ(text(QStringLiteral("Label6")), QString::number(10 * (n - 1)));
        EXPECT_TRUE(shown(QStringLiteral("Image8"))) << "the 正/誤 legend";
        EXPECT_FALSE(shown(QStringLiteral("command7")));
        EXPECT_EQ(focused(), QStringLiteral("Image8"));
        EXPECT_TRUE(heard.last().contains(QStringLiteral(" 誤り")));
        EXPECT_TRUE(heard.last().endsWith(
            QStringLiteral("%1 問中 %2 問正解、得点 %3").arg(n).arg(n - 1).arg(10 * (n - 1))))
            << heard.last().toStdString();

        clock.advance(3);
        screen->chrome().markTick();
        ASSERT_TRUE(tabTo(QStringLiteral("Image9_%1").arg(wrong)));
        press(Qt::Key_Return);
        // With the wrong box chosen, Backspace empties its label before the right answer is typed
        // and transferred again.
        press(Qt::Key_Backspace); // 数値削除
        EXPECT_TRUE(text(QStringLiteral("Label2_%1").arg(wrong)).isEmpty());
        type(answer(wrong));
        ASSERT_TRUE(tabTo(QStringLiteral("Command8")));
        press(Qt::Key_Return);
        ASSERT_TRUE(tabTo(QStringLiteral("Command5")));
        press(Qt::Key_Return);
        for (int b : open)
            EXPECT_EQ(frame(b), e.frame(b, "g")) << b;
        EXPECT_EQ(text(QStringLiteral("Label6")), QString::number(10 * n));
        // Only once every box is right does 次 (command7) appear and take the focus.
        ASSERT_TRUE(shown(QStringLiteral("command7")));
        EXPECT_EQ(focused(), QStringLiteral("command7"));
        EXPECT_TRUE(heard.last().endsWith(practice::spokenNextAppears()));

        press(Qt::Key_Return); // 次
        EXPECT_FALSE(shown(QStringLiteral("command7")));
        // Question 2 starts with the score carried over and the focus back on the first box.
        EXPECT_EQ(text(QStringLiteral("Label3")), QStringLiteral("2"));
        EXPECT_EQ(text(QStringLiteral("Label6")), QString::number(10 * n));
        EXPECT_EQ(focused(), QStringLiteral("Image9_1"));
        EXPECT_TRUE(heard.last().startsWith(QStringLiteral("第2問 ")))
            << heard.last().toStdString();
        EXPECT_TRUE(errors.isEmpty());
    }
};
