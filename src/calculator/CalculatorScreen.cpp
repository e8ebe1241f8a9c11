#include "CalculatorScreen.h"

#include "CalculatorPanel.h"
#include "practice/PracticeChrome.h"
#include "util/widgets/Art.h"
#include "util/widgets/PictureButton.h"

namespace calculator {

using widgets::FaceColors;
using widgets::PictureButton;
using widgets::Place;

namespace {
constexpr Place transferPlace{.name = "Command8", .rect = {590, 386, 115, 35}};
constexpr Place deletePlace{.name = "Command4", .rect = {343, 445, 115, 35}};

const FaceColors blueFace{QColor(0, 0, 170), Qt::white};
const FaceColors magentaFace{QColor(255, 0, 255), Qt::white};
} // namespace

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
    if (screen.redNextAndMenu)
        info.shared.nextColors = info.shared.menuColors = widgets::FaceColors{};
    return info;
}

CalculatorScreen::CalculatorScreen(shell::Navigator& navigator,
                                   const practice::PracticeScreenInfo& info)
    : PracticeScreen(navigator, info), panel_(new CalculatorPanel(this, calculator_)) {
    auto* transfer =
        new PictureButton(this, transferPlace, QStringLiteral("解答転送"), magentaFace);
    connect(transfer, &PictureButton::clicked, this, [this] { onEnterValue(); });
    auto* erase = new PictureButton(this, deletePlace, QStringLiteral("数値削除"), blueFace);
    connect(erase, &PictureButton::clicked, this, [this] { onDeleteEntry(); });
    chrome().judgeButton()->setFaceArt([](QPainter& p, const QRectF& r) {
        widgets::paintButtonFace(p, r, QStringLiteral("解答判定"), blueFace, 12, false);
    });
}

void CalculatorScreen::resetCalculator() {
    calculator_.resetCalculator();
    panel_->refresh();
}

void CalculatorScreen::onSelect(int b) {
    apply(boxRules().select(b));
}

void CalculatorScreen::onEnterValue() {
    const TransferOutcome t = boxRules().enterValue(calculator_.entryText());
    if (t.resetCalculator)
        resetCalculator();
    apply(t.outcome);
}

void CalculatorScreen::onDeleteEntry() {
    apply(boxRules().deleteEntry());
}

void CalculatorScreen::onJudge() {
    apply(boxRules().judge());
}

void CalculatorScreen::onNext() {
    apply(boxRules().next());
}

} // namespace calculator
