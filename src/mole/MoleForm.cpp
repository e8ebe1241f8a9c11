/*
 * Builds the mole screen's widgets once, in the constructor. start loads the data and creates the
 * MolePractice that holds all question and box state. Each Outcome then comes to draw: it reloads
 * the question strip and number only when a new question is posed, and redraws all five boxes from
 * the rules every time. A click on a box's frame or its text goes to onSelect with that box's
 * number. Screen-reader names come from boxNames, indexed by box number.
 */
#include "MoleForm.h"

#include "MoleArt.h"
#include "MoleGeometry.h"
#include "MolePaths.h"
#include "chemistry/AtomicWeightStrip.h"
#include "shell/Navigator.h"
#include "shell/ProgramState.h"
#include "util/Fonts.h"
#include "util/MaterialPath.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/TextLabel.h"

namespace mole {

using calculator::AnswerBox;
using calculator::frameLetter;
using calculator::spokenContent;
using calculator::spokenState;
using practice::Outcome;
using shell::Navigator;
using shell::ProgramState;
using shell::ScreenId;
using util::kMincho;
using util::materialPath;
using util::uiFont;
using widgets::ImageBox;
using widgets::TextLabel;

namespace {

// What a screen reader calls each box: its row on the answer sheet.
const char16_t* const boxNames[] = {u"",        u"A. モル数", u"B. 分子数", u"B. 分子数 指数",
                                    u"C. 体積", u"D. 重さ"};

} // namespace

const practice::PracticeScreenInfo& MoleForm::screenInfo() {
    // A function-local static, built on the first call and shared by every instance of the screen.
    static const practice::PracticeScreenInfo info = calculator::practiceScreenInfo({
        .id = ScreenId::Mole,
        .formName = QStringLiteral("モル"),
        .caption = QStringLiteral("モル量の計算"),
        .bannerBox = geometry::bannerBox,
        .bannerText = geometry::bannerText,
        .howTo = ScreenId::MoleHowTo,
        .redNextAndMenu = true,
    });
    return info;
}

MoleForm::MoleForm(Navigator& navigator) : CalculatorScreen(navigator, screenInfo()) {
    buildQuestion();
    buildBoxes();
    // Box 1's frame, row A, is passed as the screen's start control.
    setStartControl(boxes_[0].frame);
}

MoleForm::~MoleForm() = default;

void MoleForm::buildQuestion() {
    // The atomic-weight strip is painted by chemistry's code; no pointer is kept, since draw never
    // changes it.
    auto* weights = new ImageBox(this, geometry::weightStrip, chemistry::atomicWeightsText());
    weights->setArt(chemistry::paintAtomicWeights);
    strip_ = new ImageBox(this, geometry::questionStrip, QStringLiteral("問題"));
    // Over the gap the strip leaves between 第 and 問.
    number_ =
        new TextLabel(this, geometry::questionNumber,
                      {uiFont(kMincho, 15.75, true), Qt::white, Qt::black, false, Qt::AlignCenter},
                      QStringLiteral("問題番号"));
}

void MoleForm::buildBoxes() {
    auto* sheet = new ImageBox(this, geometry::answerSheet, QStringLiteral("解答欄"));
    sheet->setArt(paintAnswerSheet);
    for (int b = 1; b <= boxCount; ++b) {
        // boxes_ is indexed from 0 while boxes are numbered 1..5, hence b - 1.
        Box& box = boxes_[static_cast<std::size_t>(b - 1)];
        const QString name = QString::fromUtf16(boxNames[b]);
        box.frame = new ImageBox(this, geometry::frame(b), name);
        box.frame->setClickable(true);
        // b is captured by value, so each box's lambda reports its own number; the text below is
        // connected the same way, so a click anywhere on a box selects it.
        connect(box.frame, &ImageBox::clicked, this, [this, b] { onSelect(b); });
        // The power box's smaller face fits its 52 × 28 text area, against 88 × 36 for the others.
        const qreal size = b == powerBox ? 20.25 : 21.75;
        box.text = new TextLabel(
            this, geometry::text(b),
            {uiFont(kMincho, size, true), Qt::white, Qt::black, false, Qt::AlignCenter}, name);
        connect(box.text, &TextLabel::clicked, this, [this, b] { onSelect(b); });
    }
}

void MoleForm::start() {
    ProgramState& state = navigator().state();
    // Rules are made afresh on each start, so questionNumber restarts from 0. The recent-question
    // and recent-substance memories live in the program state and carry over from one run to the
    // next.
    rules_ = std::make_unique<MolePractice>(MoleData::load(state.basePath), state.mole.questions,
                                            state.mole.substances, navigator().clock(),
                                            navigator().random());
    resetCalculator();
    apply(rules_->start());
}

void MoleForm::draw(const Outcome& outcome) {
    if (outcome.newQuestion) {
        const int s = rules_->currentSubstance();
        // Each substance has its own strip picture. The number label over the strip's gap changes
        // with every question.
        strip_->loadPicture(materialPath(navigator().state().basePath, paths::questionStrip(s)));
        number_->setCaption(QString::number(rules_->questionNumber()));
        // Frame and text share one spoken name, "第3問 …", so a reader announces the same question
        // from either.
        const QString spoken = questionText();
        strip_->setAccessibleName(spoken);
        number_->setAccessibleName(spoken);
    }
    for (int b = 1; b <= boxCount; ++b)
        drawBox(b);
}

void MoleForm::drawBox(int b) {
    const AnswerBox& state = rules_->box(b);
    Box& box = boxes_[static_cast<std::size_t>(b - 1)];
    const QString frame =
        materialPath(navigator().state().basePath,
                     paths::frame(frameLetter(state.state), geometry::frameSize(b)));
    // Reloads only when the path changes, so a redraw with no change of state reads no file.
    if (box.frame->picturePath() != frame)
        box.frame->loadPicture(frame);
    box.text->setCaption(state.text);
    // For example "A. モル数: " followed by what spokenContent makes of the state and text.
    const QString spoken =
        QStringLiteral("%1: %2").arg(boxName(b), spokenContent(state.state, state.text));
    for (QWidget* w : {static_cast<QWidget*>(box.frame), static_cast<QWidget*>(box.text)}) {
        w->setAccessibleName(spoken);
        w->setAccessibleDescription(spokenState(state.state));
    }
}

QString MoleForm::boxName(int b) const {
    // Valid for b 1..5; slot 0 of boxNames is an empty placeholder.
    return QString::fromUtf16(boxNames[b]);
}

QString MoleForm::questionText() const {
    return QStringLiteral("第%1問 %2")
        .arg(rules_->questionNumber())
        .arg(rules_->data().questionText(rules_->currentSubstance()));
}

} // namespace mole
