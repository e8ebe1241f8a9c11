#pragma once

#include "ReactionPractice.h"
#include "calculator/CalculatorScreen.h"

#include <array>
#include <memory>

namespace widgets {
class ImageBox;
class TextLabel;
} // namespace widgets

namespace reaction {

// 反応量: the practice screen "化学反応の量". The learner fills the moles,
// volumes and masses of a reaction's substances from one given value, with
// the calculator. The screen only draws the state of its ReactionPractice
// and passes each click on to it.
class ReactionForm : public calculator::CalculatorScreen {
    Q_OBJECT
public:
    explicit ReactionForm(shell::Navigator& navigator);
    ~ReactionForm() override;

    // Names and places of what this screen shares with every practice screen.
    static const practice::PracticeScreenInfo& screenInfo();

    const ReactionPractice& rules() const { return *rules_; }

protected:
    // Reads the data files (a DataError goes to the navigator), resets the
    // calculator and poses the first question.
    void start() override;
    void draw(const practice::Outcome& outcome) override;
    calculator::CalculatorPractice& boxRules() const override { return *rules_; }
    // "モル数 (O₂)": the cell's row and its column's substance.
    QString boxName(int c) const override;
    // "第1問 N₂ + 3H₂ → 2NH₃".
    QString questionText() const override;

private:
    void buildPictures();
    void buildTable();

    // The new question's number, equation, table, substances and cells.
    void showQuestion();
    void drawCell(int c);
    QString material(const QString& relativePath);

    widgets::TextLabel* questionNumber_ = nullptr;                          // Label3
    widgets::ImageBox* equation_ = nullptr;                                 // Image10
    widgets::ImageBox* table_ = nullptr;                                    // Image4
    std::array<widgets::ImageBox*, ReactionPractice::columnCount> names_{}; // Image11_1..4
    std::array<widgets::ImageBox*, ReactionPractice::cellCount> frames_{};  // Image9_1..12
    std::array<widgets::TextLabel*, ReactionPractice::cellCount> labels_{}; // Label2_1..12
    std::unique_ptr<ReactionPractice> rules_;
};

} // namespace reaction
