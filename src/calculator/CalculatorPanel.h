#pragma once

#include "Calculator.h"

#include <QWidget>

#include <array>

namespace widgets {
class ImageBox;
class PictureButton;
} // namespace widgets
namespace widgets {
class TextLabel;
}

namespace calculator {

// Frame1: the calculator as the mole and reaction screens show it, at the
// right of the screen. The body picture Image1, the display Label1, the
// memory mark Image3 and the twenty keys command6_0 … command6_19. Each
// click on a key (or a key clicked from the keyboard) goes to the Calculator
// and the panel redraws from its state.
class CalculatorPanel : public QWidget {
    Q_OBJECT
public:
    CalculatorPanel(QWidget* parent, Calculator& calculator);

    // Shows the calculator's display and memory mark; the host screen calls it
    // after resetting the calculator.
    void refresh();
    // Clicks key `key` (a Calculator::Key), as the mouse does.
    void clickKey(int key);

signals:
    // Key `key` was clicked, and the panel shows its result.
    void keyClicked(int key);

private:
    void onKey(int key);

    Calculator& calculator_;
    widgets::TextLabel* display_;
    widgets::ImageBox* memoryMark_;
    std::array<widgets::PictureButton*, Calculator::keyCount> keys_{};
};

} // namespace calculator
