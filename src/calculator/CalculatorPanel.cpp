/*
 * Builds the on-screen calculator as a widget, with its body picture, display, memory mark and
 * twenty key buttons laid out from constant places, and links it to a Calculator it borrows by
 * reference. Each key button captures its own index, so its face art and its click both know which
 * key it is. A click goes to onKey, which passes the key to the Calculator, redraws the display
 * and memory mark with refresh, and then emits keyClicked. clickKey lets the keyboard press a key
 * through the same button the mouse uses.
 */
#include "CalculatorPanel.h"

#include "Calculator.h"
#include "CalculatorArt.h"
#include "util/Fonts.h"
#include "util/widgets/Controls.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/PictureButton.h"
#include "util/widgets/TextLabel.h"

#include <array>

namespace calculator {

using util::kGothic;
using util::uiFont;
using widgets::ImageBox;
using widgets::PictureButton;
using widgets::placeControl;
using widgets::TextLabel;

namespace {
using widgets::Place;

constexpr Place frame{.name = "Frame1", .rect = {572, 97, 147, 336}};
// Inside Frame1 from here on.
constexpr Place body{.name = "Image1", .rect = {17, 9, 116, 275}};
constexpr Place display{.name = "Label1", .rect = {28, 35, 92, 22}};
constexpr Place memoryMark{.name = "Image3", .rect = {26, 13, 17, 17}};

// A key's place on the panel, paired with the text that stands for its picture face.
struct Key {
    Place place;
    const char16_t* face; // what the key shows, for screen readers
};

// command6_0 … command6_19 by key index; some keys sit one pixel lower than their row.
constexpr std::array<Key, Calculator::keyCount> keys = {{
    {{.name = "command6", .rect = {24, 235, 23, 26}, .index = 0}, u"0"},
    {{.name = "command6", .rect = {24, 195, 23, 26}, .index = 1}, u"1"},
    {{.name = "command6", .rect = {50, 195, 23, 26}, .index = 2}, u"2"},
    {{.name = "command6", .rect = {75, 195, 23, 26}, .index = 3}, u"3"},
    {{.name = "command6", .rect = {24, 155, 23, 26}, .index = 4}, u"4"},
    {{.name = "command6", .rect = {50, 156, 23, 26}, .index = 5}, u"5"},
    {{.name = "command6", .rect = {75, 155, 23, 26}, .index = 6}, u"6"},
    {{.name = "command6", .rect = {24, 115, 23, 26}, .index = 7}, u"7"},
    {{.name = "command6", .rect = {50, 116, 23, 26}, .index = 8}, u"8"},
    {{.name = "command6", .rect = {75, 116, 23, 26}, .index = 9}, u"9"},
    {{.name = "command6", .rect = {75, 235, 23, 26}, .index = 10}, u"."},
    {{.name = "command6", .rect = {24, 75, 23, 26}, .index = 11}, u"AC"},
    {{.name = "command6", .rect = {50, 76, 23, 26}, .index = 12}, u"CE"},
    {{.name = "command6", .rect = {75, 76, 23, 26}, .index = 13}, u"－"},
    {{.name = "command6", .rect = {100, 76, 23, 26}, .index = 14}, u"÷"},
    {{.name = "command6", .rect = {100, 116, 23, 26}, .index = 15}, u"×"},
    {{.name = "command6", .rect = {100, 155, 23, 26}, .index = 16}, u"+"},
    {{.name = "command6", .rect = {100, 195, 23, 26}, .index = 17}, u"="},
    {{.name = "command6", .rect = {50, 235, 23, 26}, .index = 18}, u"M"},
    {{.name = "command6", .rect = {100, 235, 23, 26}, .index = 19}, u"MR"},
}};
} // namespace

// The calculator must outlive the panel, since only a reference to it is kept. The constructor
// ends with refresh so the first paint already shows the calculator's state, not an empty display.
CalculatorPanel::CalculatorPanel(QWidget* parent, Calculator& calculator)
    : QWidget(parent), calculator_(calculator) {
    placeControl(this, frame.objectName(), frame.rect, QStringLiteral("電卓"));

    // The body is a picture only; the display and the memory mark are separate widgets over it.
    auto* bodyBox = new ImageBox(this, body, QStringLiteral("電卓"));
    bodyBox->setArt(paintCalculatorBody);
    display_ = new TextLabel(
        this, display,
        {uiFont(kGothic, 12.75), Qt::white, Qt::black, true, Qt::AlignRight | Qt::AlignVCenter},
        QStringLiteral("電卓の表示"));
    display_->setIndent(3); // keeps the last digit off the window's edge
    // Its visibility is never set here; refresh alone decides it from the calculator.
    memoryMark_ = new ImageBox(this, memoryMark, QStringLiteral("メモリーに数値あり"));
    memoryMark_->setArt(paintMemoryMark);

    // The loop index is the key's number everywhere: it picks the table entry, the face art and
    // the value onKey passes on, and it is the slot in keys_ that clickKey looks up.
    for (int key = 0; key < Calculator::keyCount; ++key) {
        const Key& k = keys[static_cast<std::size_t>(key)];
        auto* button = new PictureButton(this, k.place, QString::fromUtf16(k.face));
        // key is captured by value, so each button keeps its own number after the loop moves on.
        button->setFaceArt([key](QPainter& p, const QRectF& r) { paintCalculatorKey(p, r, key); });
        connect(button, &PictureButton::clicked, this, [this, key] { onKey(key); });
        keys_[static_cast<std::size_t>(key)] = button;
    }
    // If refresh were skipped, the display would stay blank and the mark shown until the first key
    // press.
    refresh();
}

// Reads the calculator's state without changing it, so calling it more than once is harmless.
void CalculatorPanel::refresh() {
    display_->setCaption(calculator_.displayText());
    memoryMark_->setVisible(calculator_.memoryMarkShown());
}

// A number outside 0 to keyCount − 1 is ignored rather than indexing past keys_. Clicking the
// stored button keeps the keyboard on the same path as the mouse.
void CalculatorPanel::clickKey(int key) {
    if (key >= 0 && key < Calculator::keyCount)
        keys_[static_cast<std::size_t>(key)]->click();
}

// The calculator is updated and the panel redrawn before keyClicked is emitted, so a listener that
// reads displayText sees the result of this key.
void CalculatorPanel::onKey(int key) {
    calculator_.pressKey(key);
    refresh();
    emit keyClicked(key);
}

} // namespace calculator
