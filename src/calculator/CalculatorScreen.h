#pragma once

#include "AnswerTransfer.h"
#include "Calculator.h"
#include "CalculatorPractice.h"
#include "practice/PracticeScreen.h"

namespace widgets {
class PictureButton;
}

namespace calculator {

class CalculatorPanel;

// What sets one calculator screen apart in the elements every practice
// screen shares. The rest (解答判定 and its legend, the score, 次, 終了,
// メニュー and 計算方法, like 解答転送 and 数値削除) stands in the same places
// on both calculator screens.
struct CalculatorScreenInfo {
    shell::ScreenId id;
    QString formName;
    QString caption;
    widgets::Place bannerBox;
    widgets::Place bannerText;
    shell::ScreenId howTo; // the page 計算方法 opens
    // 次 and メニュー in red, as on モル, instead of green and blue.
    bool redNextAndMenu = false;
};

// The whole description of a calculator screen, for PracticeScreen.
practice::PracticeScreenInfo practiceScreenInfo(const CalculatorScreenInfo& screen);

// A practice screen worked with the on-screen calculator: the mole and
// reaction screens. Besides what every practice screen has, it owns the
// calculator with its panel, 解答転送 (transfer the entry into the chosen
// answer box) and 数値削除 (empty the chosen box), and draws its judge button
// blue like its other buttons. Every action on the boxes goes to the
// screen's rules here, once for both screens; a screen class adds its
// question and its boxes, draws them, and hands its rules over in boxRules().
//
// From the keyboard, whatever has the focus: 0–9 . + - * / = type on the
// calculator as its keys do, and Backspace is 数値削除.
class CalculatorScreen : public practice::PracticeScreen {
    Q_OBJECT
public:
    CalculatorScreen(shell::Navigator& navigator, const practice::PracticeScreenInfo& info);

    const Calculator& calculator() const { return calculator_; }

protected:
    // The screen's rules, once its load step has made them.
    virtual CalculatorPractice& boxRules() const = 0;
    // What a screen reader calls box b ("A. モル数").
    virtual QString boxName(int b) const = 0;
    // The question as a screen reader hears it, before its given values.
    virtual QString questionText() const = 0;
    // The question, then each given box with its value.
    QString spokenQuestion() const final;
    // The boxes the learner answers, with their verdicts.
    std::vector<practice::JudgedItem> judgedItems() const final;

    // An action on box b: the screen reader hears the box as it now stands.
    void answer(const practice::Outcome& outcome, int b);
    // A click on box b's frame or text.
    void onSelect(int b);
    // 解答転送: the calculator's entry goes to the chosen box.
    void onEnterValue();
    // 数値削除.
    void onDeleteEntry();
    void onJudge() final;
    void onNext() final;

    // Clears the calculator's operation and entry and shows it.
    void resetCalculator();

private:
    void bindKeys(widgets::PictureButton* erase);

    Calculator calculator_;
    CalculatorPanel* panel_;
};

} // namespace calculator
