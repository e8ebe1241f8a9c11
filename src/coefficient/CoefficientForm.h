#pragma once

#include "CoefficientPractice.h"
#include "practice/PracticeScreen.h"

#include <QVector>

#include <array>
#include <memory>

namespace widgets {
class ImageBox;
class PictureButton;
class TextLabel;
} // namespace widgets

namespace coefficient {

// 係数: the practice screen "反応式の係数". The learner fills the coefficient
// boxes over an equation picture from the digit pad, may show the atoms on
// each side, and asks for a judgement. The screen only draws the state of
// its CoefficientPractice and passes each click on to it. From the keyboard,
// whatever has the focus, 1–8 are the pad's digits and Delete and Backspace
// are 係数削除.
class CoefficientForm : public practice::PracticeScreen {
    Q_OBJECT
public:
    explicit CoefficientForm(shell::Navigator& navigator);
    ~CoefficientForm() override;

    // Names and places of what this screen shares with every practice screen.
    static const practice::PracticeScreenInfo& screenInfo();

    const CoefficientPractice& rules() const { return *rules_; }

protected:
    // Reads the four data files (a DataError goes to the navigator) and shows
    // the first problem.
    void start() override;
    void onJudge() override;
    void onNext() override;
    void draw(const practice::Outcome& outcome) override;
    // "第1問 水素の燃焼 □H₂ + □O₂ → □H₂O".
    QString spokenQuestion() const override;
    std::vector<practice::JudgedItem> judgedItems() const override;

private:
    // The four labels of one row of the atom table: symbol, "の数　[", total, "]".
    using TableRow = std::array<widgets::TextLabel*, 4>;

    void buildHeading();
    void buildBoxes();
    void buildPad();
    void buildTable();
    void buildButtons();

    // An action on box j: the screen reader hears the box as it now stands.
    void answer(const practice::Outcome& outcome, int j);
    void onSelect(int j);
    void onEnterDigit(int d);
    void onDeleteEntry();
    void onShowAtomCounts();
    void onHideAtomCounts();
    // "左辺 H の数 4、右辺 H の数 2、…".
    QString spokenCounts() const;

    void showProblem();
    void drawBox(int j);
    void drawTable();
    QString material(const QString& relativePath);

    widgets::TextLabel* number_ = nullptr;                                  // Label3
    widgets::TextLabel* title_ = nullptr;                                   // Label5
    widgets::ImageBox* equation_ = nullptr;                                 // Image1
    std::array<widgets::ImageBox*, CoefficientPractice::maxBoxes> boxes_{}; // Image2_1..6
    QVector<widgets::ImageBox*> pad_;                                       // Image4_1..8
    std::array<TableRow, CoefficientData::maxTableRows> leftRows_{};        // Label9..Label14
    std::array<TableRow, CoefficientData::maxTableRows> rightRows_{};       // Label15..Label20
    widgets::PictureButton* showCounts_ = nullptr;                          // Command4
    widgets::PictureButton* hideCounts_ = nullptr;                          // Command8
    std::unique_ptr<CoefficientPractice> rules_;
};

} // namespace coefficient
