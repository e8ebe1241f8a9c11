/*
 * Builds the 反応量 screen's widgets once, then redraws them from the state of its ReactionPractice.
 * The constructor places the pictures and the table's cells, all hidden. start reads the data,
 * creates the rules and poses the first question. draw refreshes the question pictures only for a
 * new question, and then each cell the question uses. A click on a cell's frame or on its label
 * calls onSelect with the cell number. Pictures are loaded from material paths under the program's
 * base path.
 */
#include "ReactionForm.h"

#include "ReactionArt.h"
#include "ReactionGeometry.h"
#include "ReactionPaths.h"
#include "chemistry/AtomicWeightStrip.h"
#include "chemistry/ChemicalFormula.h"
#include "shell/Navigator.h"
#include "shell/ProgramState.h"
#include "util/Fonts.h"
#include "util/MaterialPath.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/TextLabel.h"

namespace reaction {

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

QString rowWord(int row) {
    static const char16_t* const words[] = {u"モル数", u"体積", u"重さ"};
    // Rows run 1..3, so row − 1 picks モル数, 体積 or 重さ.
    return QString::fromUtf16(words[row - 1]);
}

// What a cell is called before a question names its substance.
QString cellRole(int c) {
    // For example, cell 5 has columnOf 2 and rowOf 2, which gives "体積 (2 列目)".
    return QStringLiteral("%1 (%2 列目)")
        .arg(rowWord(ReactionPractice::rowOf(c)))
        .arg(ReactionPractice::columnOf(c));
}
} // namespace

const practice::PracticeScreenInfo& ReactionForm::screenInfo() {
    // Built once, on the first call, and shared by every instance.
    static const practice::PracticeScreenInfo info = calculator::practiceScreenInfo({
        .id = ScreenId::Reaction,
        .formName = QStringLiteral("反応量"),
        .caption = QStringLiteral("化学反応の量"),
        .bannerBox = geometry::bannerBox,
        .bannerText = geometry::bannerText,
        .howTo = ScreenId::ReactionHowTo,
    });
    return info;
}

ReactionForm::ReactionForm(Navigator& navigator) : CalculatorScreen(navigator, screenInfo()) {
    buildPictures();
    buildTable();
    setStartControl(frames_[0]);
}

ReactionForm::~ReactionForm() = default;

void ReactionForm::buildPictures() {
    auto* weights = new ImageBox(this, geometry::atomicWeights, chemistry::atomicWeightsText());
    // The cache keys keep each drawn picture separate in drawnOnce's store.
    weights->setArt(drawnOnce(QStringLiteral("atomic weights"), chemistry::paintAtomicWeights));
    auto* heading = new ImageBox(this, geometry::heading, headingText());
    heading->setArt(drawnOnce(QStringLiteral("heading"), paintQuestionHeading));
    questionNumber_ =
        new TextLabel(this, geometry::questionNumber,
                      {uiFont(kMincho, 14.25, true), Qt::white, Qt::black, false, Qt::AlignCenter},
                      QStringLiteral("問題番号"));
    equation_ = new ImageBox(this, geometry::equation, QStringLiteral("反応式"));
}

void ReactionForm::buildTable() {
    table_ = new ImageBox(this, geometry::table, QStringLiteral("物質の量の表"));
    for (int i = 1; i <= ReactionPractice::columnCount; ++i) {
        auto* name = new ImageBox(this, geometry::name(i));
        // Stays hidden until showQuestion gives it a substance.
        name->hide();
        names_[static_cast<std::size_t>(i - 1)] = name;
    }
    for (int c = 1; c <= ReactionPractice::cellCount; ++c) {
        auto* frame = new ImageBox(this, geometry::frame(c), cellRole(c));
        frame->setClickable(true);
        frame->hide();
        // c is captured by value, so each frame reports its own cell.
        connect(frame, &ImageBox::clicked, this, [this, c] { onSelect(c); });
        frames_[static_cast<std::size_t>(c - 1)] = frame;
    }
    // The labels lie over their frames; a click on either chooses the cell.
    const TextLabel::Look look{uiFont(kMincho, 21.75, true), Qt::white, Qt::black, false,
                               Qt::AlignCenter};
    for (int c = 1; c <= ReactionPractice::cellCount; ++c) {
        auto* label = new TextLabel(this, geometry::label(c), look, cellRole(c));
        label->hide();
        connect(label, &TextLabel::clicked, this, [this, c] { onSelect(c); });
        labels_[static_cast<std::size_t>(c - 1)] = label;
    }
}

void ReactionForm::start() {
    ProgramState& state = navigator().state();
    // The data is read afresh at every start. If load throws, make_unique is never reached, and
    // rules_ keeps whatever it held before.
    rules_ = std::make_unique<ReactionPractice>(ReactionData::load(state.basePath),
                                                state.reaction.questions, state.reaction.reactions,
                                                navigator().clock(), navigator().random());
    // rules_ must exist first, because apply leads to draw, which reads rules_.
    resetCalculator();
    apply(rules_->start());
}

QString ReactionForm::material(const QString& relativePath) {
    return materialPath(navigator().state().basePath, relativePath);
}

void ReactionForm::draw(const Outcome& outcome) {
    // Pictures are reloaded only for a new question; other actions redraw just the cells.
    if (outcome.newQuestion)
        showQuestion();
    for (int c = 1; c <= ReactionPractice::cellCount; ++c)
        if (rules_->cellUsed(c))
            drawCell(c);
}

void ReactionForm::showQuestion() {
    const ReactionPractice& p = *rules_;
    const ReactionData& data = p.data();
    const ReactionEntry& entry = p.currentEntry();
    const int n = entry.substanceCount;
    questionNumber_->setCaption(QString::number(p.questionNumber()));
    equation_->loadPicture(material(paths::equationPicture(p.currentReaction())));
    equation_->setAccessibleName(chemistry::withSubscripts(data.equation(p.currentReaction())));
    table_->loadPicture(material(paths::tablePicture(n)));
    for (int i = 1; i <= ReactionPractice::columnCount; ++i) {
        ImageBox* name = names_[static_cast<std::size_t>(i - 1)];
        // Columns beyond n are cleared and hidden, so a previous question's substance does not
        // linger.
        if (i > n) {
            name->clearPicture();
            name->hide();
            continue;
        }
        const int s = entry.substanceNo[static_cast<std::size_t>(i)];
        name->loadPicture(material(paths::substancePicture(s)));
        name->setAccessibleName(data.substance(s).name + QStringLiteral(" ") +
                                chemistry::withSubscripts(data.substance(s).formula));
        name->show();
    }
    for (int c = 1; c <= ReactionPractice::cellCount; ++c) {
        const bool used = p.cellUsed(c);
        // The cells of columns 1..n, that is 1..3n, are shown and the rest are hidden. The frame
        // and its label always share visibility.
        frames_[static_cast<std::size_t>(c - 1)]->setVisible(used);
        labels_[static_cast<std::size_t>(c - 1)]->setVisible(used);
    }
}

void ReactionForm::drawCell(int c) {
    const AnswerBox& cell = rules_->cell(c);
    ImageBox* frame = frames_[static_cast<std::size_t>(c - 1)];
    TextLabel* label = labels_[static_cast<std::size_t>(c - 1)];
    // A frame is decoded only when it changes; most actions touch one cell.
    const QString picture = material(paths::framePicture(frameLetter(cell.state)));
    if (frame->picturePath() != picture)
        frame->loadPicture(picture);
    label->setCaption(cell.text);

    // This gives, for example, "重さ (NH₃): " followed by the spoken content. Both widgets get the
    // same name, because either one selects the cell.
    const QString spoken =
        QStringLiteral("%1: %2").arg(boxName(c), spokenContent(cell.state, cell.text));
    for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(label)}) {
        w->setAccessibleName(spoken);
        w->setAccessibleDescription(spokenState(cell.state));
    }
}

QString ReactionForm::boxName(int c) const {
    const ReactionEntry& entry = rules_->currentEntry();
    // The cell's column picks the substance, so every row of a column names the same formula.
    const int s = entry.substanceNo[static_cast<std::size_t>(ReactionPractice::columnOf(c))];
    return QStringLiteral("%1 (%2)").arg(
        rowWord(ReactionPractice::rowOf(c)),
        chemistry::withSubscripts(rules_->data().substance(s).formula));
}

QString ReactionForm::questionText() const {
    return QStringLiteral("第%1問 %2")
        .arg(rules_->questionNumber())
        .arg(chemistry::withSubscripts(rules_->data().equation(rules_->currentReaction())));
}

} // namespace reaction
