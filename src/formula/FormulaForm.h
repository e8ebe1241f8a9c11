#pragma once

#include "FormulaPractice.h"
#include "practice/PracticeScreen.h"

#include <QVector>

#include <array>
#include <memory>

namespace widgets {
class ImageBox;
class RectShape;
class TextLabel;
} // namespace widgets

namespace formula {

// 化学式: the practice screen "化学式の練習". The learner picks an answer row
// and builds the compound's formula from the glyph palette. The screen only
// draws the state of its FormulaPractice and passes each click on to it.
class FormulaForm : public practice::PracticeScreen {
    Q_OBJECT
public:
    explicit FormulaForm(shell::Navigator& navigator);
    ~FormulaForm() override;

    // Names and places of what this screen shares with every practice screen.
    static const practice::PracticeScreenInfo& screenInfo();

    const FormulaPractice& rules() const { return *rules_; }

protected:
    // Reads the four data files (a DataError goes to the navigator) and poses
    // the first set.
    void start() override;
    void onJudge() override;
    void onNext() override;
    // イオン表: the selected row's compound goes with it.
    void onReference() override;
    void draw(const practice::Outcome& outcome) override;
    // The ten compounds of the set: "①塩化ナトリウム、②…".
    QString spokenQuestion() const override;
    std::vector<practice::JudgedItem> judgedItems() const override;

private:
    struct Row {
        widgets::ImageBox* area;   // Image4_r: the click area over the whole row
        widgets::TextLabel* name;  // Label1_r
        widgets::RectShape* shape; // Shape1_r
        std::array<widgets::ImageBox*, FormulaPractice::cellCount> cells; // Image<r+6>_1..11
    };

    void buildPalette();
    void buildRows();
    void buildButtons();

    // An action on the chosen row: the screen reader hears the row as it now stands.
    void answer(const practice::Outcome& outcome, int r);
    // "解答欄① 選択中: ナトリウム 塩素"; empty for row 0.
    QString spokenRow(int r) const;
    void onSelect(int r);
    void onEnterGlyph(int n);
    void onDeleteEntry();
    void onClearEntry();
    void drawRow(int r);
    QString glyphPicture(int n);

    QVector<widgets::ImageBox*> palette_; // Image2_1..26
    std::array<Row, FormulaPractice::rowCount> rows_{};
    std::unique_ptr<FormulaPractice> rules_;
};

} // namespace formula
