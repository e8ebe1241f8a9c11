/*
 * Builds a practice screen around the on-screen calculator and sends each learner action on the
 * answer boxes to the rules that boxRules supplies. practiceScreenInfo fills in the places every
 * practice screen shares. The constructor adds the calculator panel, the 解答転送 and 数値削除 buttons and
 * the keyboard keys. Each box action returns an Outcome, which answer passes to apply with a
 * spoken line for the box it touched. Keyboard input goes through the panel's buttons, so typed
 * keys and clicks follow one path, including the announcement of the display after non-digit keys.
 */
#include "CalculatorScreen.h"

#include "CalculatorPanel.h"
#include "practice/PracticeChrome.h"
#include "util/widgets/Art.h"
#include "util/widgets/PictureButton.h"

#include <QStringList>

namespace calculator {

using widgets::FaceColors;
using widgets::PictureButton;
using widgets::Place;

namespace {
// The two buttons this screen adds beyond the shared practice controls.
constexpr Place transferPlace{.name = "Command8", .rect = {590, 386, 115, 35}};
constexpr Place deletePlace{.name = "Command4", .rect = {343, 445, 115, 35}};

const FaceColors blueFace{QColor(0, 0, 170), Qt::white};
const FaceColors magentaFace{QColor(255, 0, 255), Qt::white};
} // namespace

// Copies the screen's own id, form, caption and banner, and gives every other shared control a
// fixed place, so both calculator screens lay them out the same. Judge and its legend share one
// rectangle.
practice::PracticeScreenInfo practiceScreenInfo(const CalculatorScreenInfo& screen) {
    practice::PracticeScreenInfo info{
        .id = screen.id,
        .formName = screen.formName,
        .caption = screen.caption,
        .shared =
            {
                .bannerBox = screen.bannerBox,
                .bannerText = screen.bannerText,
                .bannerSeconds = 2,
                .judge = {.name = "Command5", .rect = {491, 445, 115, 35}},
                .legend = {.name = "Image8", .rect = {491, 445, 115, 35}},
                .scorePanel = {.name = "Image6", .rect = {44, 434, 110, 60}},
                .scoreLabel = {.name = "Label6", .rect = {46, 461, 102, 26}},
                .next = {.name = "command7", .rect = {650, 445, 54, 35}},
                .quit = {.name = "Command1", .rect = {628, 11, 115, 35}},
                .menu = {.name = "Command2", .rect = {628, 57, 115, 35}},
            },
        .reference =
            {
                .place = {.name = "Command3", .rect = {192, 445, 115, 35}},
                .face = QStringLiteral("計算方法"),
                .colors = blueFace,
                .target = screen.howTo,
            },
    };
    // Both colours are replaced with a default-constructed FaceColors, one assignment feeding the
    // other.
    if (screen.redNextAndMenu)
        info.shared.nextColors = info.shared.menuColors = widgets::FaceColors{};
    return info;
}

// panel_ is built in the initializer list with a reference to calculator_. This relies on
// calculator_ being declared before panel_, so it is already constructed when the panel takes it.
CalculatorScreen::CalculatorScreen(shell::Navigator& navigator,
                                   const practice::PracticeScreenInfo& info)
    : PracticeScreen(navigator, info), panel_(new CalculatorPanel(this, calculator_)) {
    auto* transfer =
        new PictureButton(this, transferPlace, QStringLiteral("解答転送"), magentaFace);
    connect(transfer, &PictureButton::clicked, this, [this] { onEnterValue(); });
    auto* erase = new PictureButton(this, deletePlace, QStringLiteral("数値削除"), blueFace);
    connect(erase, &PictureButton::clicked, this, [this] { onDeleteEntry(); });
    // Only the judge button's face is redrawn; its place and its click come from the shared
    // chrome.
    chrome().judgeButton()->setFaceArt([](QPainter& p, const QRectF& r) {
        widgets::paintButtonFace(p, r, QStringLiteral("解答判定"), blueFace, 12, false);
    });
    // erase is passed in so Backspace presses the same button as a click and reaches
    // onDeleteEntry.
    bindKeys(erase);
    // Typed digits are echoed by the screen reader itself; what the other
    // keys lead to is heard here.
    connect(panel_, &CalculatorPanel::keyClicked, this, [this](int key) {
        // Announces only keys numbered past the ten digits that are not Point. A typed digit or
        // point is echoed by the screen reader itself, so announcing it here would say it twice.
        if (key > Calculator::Digit0 + 9 && key != Calculator::Point)
            chrome().announce(QStringLiteral("電卓の表示 ") + calculator_.displayText());
    });
}

// Each binding clicks a panel button instead of calling the calculator, so keyboard input also
// refreshes the panel and emits keyClicked.
void CalculatorScreen::bindKeys(PictureButton* erase) {
    // typed returns a new closure for each key, so every binding keeps its own key number.
    auto typed = [this](int key) { return [this, key] { panel_->clickKey(key); }; };
    // Qt's codes for 0 to 9 are consecutive, so Key_0 + d is the code for digit d.
    for (int d = 0; d <= 9; ++d)
        bindKey(Qt::Key_0 + d, typed(d));
    const struct {
        int key;
        int calculatorKey;
    } signs[] = {
        {Qt::Key_Period, Calculator::Point}, {Qt::Key_Plus, Calculator::Plus},
        {Qt::Key_Minus, Calculator::Minus},  {Qt::Key_Asterisk, Calculator::Times},
        {Qt::Key_Slash, Calculator::Divide}, {Qt::Key_Equal, Calculator::Equals},
    };
    for (const auto& s : signs)
        bindKey(s.key, typed(s.calculatorKey));
    bindKey(Qt::Key_Backspace, [erase] { erase->click(); });
}

// Boxes are numbered from 1 to count. Only given boxes, the values the question poses, are spoken
// after the question, each as its name, a space and its text.
QString CalculatorScreen::spokenQuestion() const {
    QStringList parts{questionText()};
    const AnswerBoxes& boxes = boxRules().boxes();
    for (int b = 1; b <= boxes.count(); ++b)
        if (boxes.box(b).given())
            parts << boxName(b) + QStringLiteral(" ") + boxes.box(b).text;
    return practice::spokenMessage({parts.begin(), parts.end()});
}

// Given boxes are left out because the learner does not answer them. Correct and Wrong map to
// their verdicts, and any other state maps to None.
std::vector<practice::JudgedItem> CalculatorScreen::judgedItems() const {
    std::vector<practice::JudgedItem> items;
    const AnswerBoxes& boxes = boxRules().boxes();
    for (int b = 1; b <= boxes.count(); ++b) {
        const AnswerState state = boxes.box(b).state;
        if (state == AnswerState::Given)
            continue;
        items.push_back({boxName(b), state == AnswerState::Correct ? practice::Verdict::Correct
                                     : state == AnswerState::Wrong ? practice::Verdict::Wrong
                                                                   : practice::Verdict::None});
    }
    return items;
}

void CalculatorScreen::resetCalculator() {
    calculator_.resetCalculator();
    panel_->refresh();
}

// When b is not an existing box, for example when none is chosen, the outcome is applied with an
// empty spoken line.
void CalculatorScreen::answer(const practice::Outcome& outcome, int b) {
    const AnswerBoxes& boxes = boxRules().boxes();
    apply(outcome, boxes.exists(b) ? boxName(b) + QStringLiteral(": ") +
                                         spokenContent(boxes.box(b).state, boxes.box(b).text)
                                   : QString());
}

void CalculatorScreen::onSelect(int b) {
    answer(boxRules().select(b), b);
}

// b is read before the transfer, so the box announced is the one chosen when the button was
// pressed, whatever the transfer does to the selection.
void CalculatorScreen::onEnterValue() {
    const int b = boxRules().boxes().selected();
    const TransferOutcome t = boxRules().enterValue(calculator_.entryText());
    // The calculator is cleared only when the transfer outcome asks for it, and before the result
    // is announced.
    if (t.resetCalculator)
        resetCalculator();
    answer(t.outcome, b);
}

void CalculatorScreen::onDeleteEntry() {
    answer(boxRules().deleteEntry(), boxRules().boxes().selected());
}

// Judge and 次 affect no single box, so no box line is spoken.
void CalculatorScreen::onJudge() {
    apply(boxRules().judge());
}

void CalculatorScreen::onNext() {
    apply(boxRules().next());
}

} // namespace calculator
