/*
 * Builds the coefficient screen's widgets once in the constructor and then redraws them from the
 * CoefficientPractice that start creates. Each click or bound key goes to a handler that calls one
 * rules_ method and passes the resulting Outcome to apply, often with text for a screen reader.
 * draw repaints from an Outcome: the heading, picture and box places change only when the question
 * is new, while the six boxes and the atom table are refreshed every time. rules_ is null until
 * start runs, so every handler and draw depend on start having been called.
 */
#include "CoefficientForm.h"

#include "AtomTableArt.h"
#include "BoxFaceArt.h"
#include "CoefficientGeometry.h"
#include "CoefficientPaths.h"
#include "DigitPadArt.h"
#include "EquationText.h"
#include "practice/PracticeChrome.h"
#include "shell/Navigator.h"
#include "shell/ProgramState.h"
#include "util/Fonts.h"
#include "util/MaterialPath.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/PictureButton.h"
#include "util/widgets/RectShape.h"
#include "util/widgets/TextLabel.h"

namespace coefficient {

using practice::Outcome;
using practice::PracticeScreenInfo;
using shell::Navigator;
using shell::ProgramState;
using shell::ScreenId;
using util::kMincho;
using util::kPMincho;
using util::materialPath;
using util::uiFont;
using widgets::ImageBox;
using widgets::PictureButton;
using widgets::RectShape;
using widgets::TextLabel;

namespace {

const QColor bandBlue(0, 0, 192);
const QColor yellow(255, 255, 0);

// The picture file of a box's face.
QString facePicture(const CoefficientBox& box) {
    // The two empty faces use the digit-0 picture of their style; every other face shows
    // box.coefficient in its style.
    switch (box.face) {
    case BoxFace::Empty:
        return paths::boxFace(faceStyleName(FaceStyle::Plain), 0);
    case BoxFace::EmptySelected:
        return paths::boxFace(faceStyleName(FaceStyle::Selected), 0);
    case BoxFace::Digit:
        return paths::boxFace(faceStyleName(FaceStyle::Plain), box.coefficient);
    case BoxFace::DigitSelected:
        return paths::boxFace(faceStyleName(FaceStyle::Selected), box.coefficient);
    case BoxFace::DigitEntered:
        return paths::boxFace(faceStyleName(FaceStyle::Entered), box.coefficient);
    case BoxFace::Correct:
        return paths::boxFace(faceStyleName(FaceStyle::Correct), box.coefficient);
    case BoxFace::Wrong:
        return paths::boxFace(faceStyleName(FaceStyle::Wrong), box.coefficient);
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

// What a screen reader says of box j: its number, its digit and its state.
QString spokenBox(int j, const CoefficientBox& box) {
    // Coefficient 0 stands for an empty box.
    const QString content =
        box.coefficient == 0 ? QStringLiteral("空き") : QString::number(box.coefficient);
    QString state;
    switch (box.face) {
    case BoxFace::EmptySelected:
    case BoxFace::DigitSelected:
        state = QStringLiteral(" 選択中");
        break;
    case BoxFace::DigitEntered:
        state = QStringLiteral(" 入力した数字");
        break;
    case BoxFace::Correct:
        state = QStringLiteral(" 正解");
        break;
    case BoxFace::Wrong:
        state = QStringLiteral(" 誤り");
        break;
    case BoxFace::Empty:
    case BoxFace::Digit:
        break;
    }
    // Box 2 holding 3 while selected reads "係数2: 3 選択中".
    return QStringLiteral("係数%1: %2").arg(j).arg(content) + state;
}

} // namespace

const PracticeScreenInfo& CoefficientForm::screenInfo() {
    // The static is built on the first call and shared by every instance; judge and legend take
    // the same rectangle.
    static const PracticeScreenInfo info{
        .id = ScreenId::Coefficient,
        .formName = QStringLiteral("係数"),
        .caption = QStringLiteral("反応式の係数"),
        .shared =
            {
                .bannerBox = geometry::bannerBox,
                .bannerText = geometry::bannerText,
                .bannerSeconds = 2,
                .judge = geometry::judge,
                .legend = geometry::legend,
                .scorePanel = geometry::scorePanel,
                .scoreLabel = geometry::scoreLabel,
                .next = geometry::next,
                .quit = geometry::quit,
                .menu = geometry::menu,
            },
        .reference =
            {
                .place = geometry::howTo,
                .face = QStringLiteral("係数決定法"),
                .colors = {},
                .target = ScreenId::CoefficientHowTo,
            },
    };
    return info;
}

// setStartControl needs boxes_[0], so buildBoxes must run before it.
CoefficientForm::CoefficientForm(Navigator& navigator) : PracticeScreen(navigator, screenInfo()) {
    buildHeading();
    buildBoxes();
    buildPad();
    buildTable();
    buildButtons();
    setStartControl(boxes_[0]);
}

CoefficientForm::~CoefficientForm() = default;

void CoefficientForm::buildHeading() {
    new TextLabel(this, geometry::band, {uiFont(kPMincho, 14.25, true), Qt::white, bandBlue, true},
                  QStringLiteral("問題"));
    const TextLabel::Look heading{uiFont(kMincho, 15.75, true), Qt::white, bandBlue, false,
                                  Qt::AlignCenter};
    (new TextLabel(this, geometry::headingFirst, heading))->setCaption(QStringLiteral("第"));
    // The caption is a placeholder until showProblem sets the number.
    number_ = new TextLabel(this, geometry::headingNumber, heading, QStringLiteral("問題番号"));
    (new TextLabel(this, geometry::headingLast, heading))->setCaption(QStringLiteral("問"));
    title_ = new TextLabel(this, geometry::title,
                           {uiFont(kPMincho, 14.25, true), Qt::white, bandBlue, false,
                            Qt::AlignLeft | Qt::AlignVCenter},
                           QStringLiteral("題名"));
}

void CoefficientForm::buildBoxes() {
    // The place has size 0, so the picture loaded in showProblem gives the size.
    equation_ = new ImageBox(this, geometry::equation, QStringLiteral("反応式"));
    // Created after the picture, so they lie over its gaps.
    for (int j = 1; j <= CoefficientPractice::maxBoxes; ++j) {
        auto* box = new ImageBox(this, geometry::box(j, {}), QStringLiteral("係数%1").arg(j));
        box->setClickable(true);
        box->hide();
        // j is captured by value, so each box reports its own 1-based number.
        connect(box, &ImageBox::clicked, this, [this, j] { onSelect(j); });
        // boxes_ is 0-based: box j sits at j − 1.
        boxes_[static_cast<std::size_t>(j - 1)] = box;
    }
}

void CoefficientForm::buildPad() {
    auto* frame = new RectShape(this, geometry::padFrame, QStringLiteral("数字の枠"));
    frame->setBorder(Qt::white, 2);
    auto* pad = new ImageBox(this, geometry::pad, QStringLiteral("数字 1〜8"));
    pad->setArt(paintDigitPad);
    for (int d = 1; d <= CoefficientData::maxCoefficient; ++d) {
        auto* digit = new ImageBox(this, geometry::padDigit(d), QString::number(d));
        digit->setClickable(true);
        connect(digit, &ImageBox::clicked, this, [this, d] { onEnterDigit(d); });
        // Qt::Key_0 + d maps d = 3 to Key_3. The key clicks the digit, so keys and mouse reach
        // onEnterDigit the same way.
        bindKey(Qt::Key_0 + d, [digit] { digit->click(); });
        pad_ << digit;
    }
    // The palette lambda gives digit d the selected-style face picture of that digit.
    chrome().attachPalette(
        pad_,
        [this](int d) { return material(paths::boxFace(faceStyleName(FaceStyle::Selected), d)); },
        1, 2);
}

void CoefficientForm::buildTable() {
    auto* table = new ImageBox(this, geometry::atomTable, QStringLiteral("原子の数"));
    table->setArt(paintAtomTable);
    const TextLabel::Look symbolLook{util::chemicalFont(14.25, true), Qt::white, Qt::black, false};
    const TextLabel::Look totalLook{uiFont(kMincho, 15.75, true), yellow, Qt::black, false,
                                    Qt::AlignCenter};
    const TextLabel::Look closeLook{uiFont(kMincho, 14.25, true), Qt::white, Qt::black, false};
    // Both columns of every row are built and hidden; drawTable shows only the rows that have
    // totals.
    for (int r = 1; r <= geometry::tableRows; ++r) {
        for (bool left : {true, false}) {
            TableRow& row = (left ? leftRows_ : rightRows_)[static_cast<std::size_t>(r - 1)];
            // Label 0 takes the element symbol, label 2 the total; labels 1 and 3 keep fixed
            // captions.
            row[0] = new TextLabel(this, geometry::tableLabel(left, r, 1), symbolLook);
            row[1] = new TextLabel(this, geometry::tableLabel(left, r, 2), symbolLook);
            row[1]->setCaption(QStringLiteral("の数　["));
            row[2] = new TextLabel(this, geometry::tableLabel(left, r, 3), totalLook);
            row[3] = new TextLabel(this, geometry::tableLabel(left, r, 4), closeLook);
            row[3]->setCaption(QStringLiteral("]"));
            for (TextLabel* label : row)
                label->hide();
        }
    }
}

void CoefficientForm::buildButtons() {
    // The show and hide buttons share one place, and drawTable keeps exactly one of them visible.
    showCounts_ = new PictureButton(this, geometry::showCounts, QStringLiteral("原子数表示"));
    connect(showCounts_, &PictureButton::clicked, this, &CoefficientForm::onShowAtomCounts);
    hideCounts_ = new PictureButton(this, geometry::hideCounts, QStringLiteral("原子数消去"));
    hideCounts_->hide();
    connect(hideCounts_, &PictureButton::clicked, this, &CoefficientForm::onHideAtomCounts);
    auto* remove = new PictureButton(this, geometry::deleteEntry, QStringLiteral("係数削除"));
    connect(remove, &PictureButton::clicked, this, &CoefficientForm::onDeleteEntry);
    // Delete and Backspace click the button, so they run the same onDeleteEntry as a mouse click.
    for (int key : {Qt::Key_Delete, Qt::Key_Backspace})
        bindKey(key, [remove] { remove->click(); });
}

void CoefficientForm::start() {
    ProgramState& state = navigator().state();
    // load throws DataError on a bad file before rules_ is replaced. The question count and clock
    // come from the navigator's state.
    rules_ = std::make_unique<CoefficientPractice>(CoefficientData::load(state.basePath),
                                                   state.coefficient.questions, navigator().clock(),
                                                   navigator().random());
    apply(rules_->start());
}

void CoefficientForm::answer(const Outcome& outcome, int j) {
    // For a j outside 1..boxCount, no box text is passed to apply.
    apply(outcome, j >= 1 && j <= rules_->boxCount() ? spokenBox(j, rules_->box(j)) : QString());
}

void CoefficientForm::onSelect(int j) {
    answer(rules_->select(j), j);
}

void CoefficientForm::onEnterDigit(int d) {
    // The box spoken is whichever one the rules report as selected after the digit goes in.
    answer(rules_->enterDigit(d), rules_->selectedBox());
}

void CoefficientForm::onDeleteEntry() {
    answer(rules_->deleteEntry(), rules_->selectedBox());
}

void CoefficientForm::onShowAtomCounts() {
    // The counts are spoken only after showAtomCounts has given its outcome.
    const Outcome outcome = rules_->showAtomCounts();
    apply(outcome, spokenCounts());
}

void CoefficientForm::onHideAtomCounts() {
    apply(rules_->hideAtomCounts());
}

void CoefficientForm::onJudge() {
    apply(rules_->judge());
}

void CoefficientForm::onNext() {
    apply(rules_->next());
}

void CoefficientForm::draw(const Outcome& outcome) {
    // Only a new question changes the heading, the picture and the box places.
    if (outcome.newQuestion)
        showProblem();
    // All six boxes are visited so the ones left over from a larger problem are hidden.
    for (int j = 1; j <= CoefficientPractice::maxBoxes; ++j)
        drawBox(j);
    drawTable();
}

// The heading, the equation picture and the boxes' places of a new problem.
void CoefficientForm::showProblem() {
    const Problem& problem = rules_->problem();
    number_->setCaption(QString::number(rules_->questionNumber()));
    title_->setCaption(problem.title);
    // questionIndex picks the picture and questionNumber is the number shown; the picture is
    // limited to equationRoom so it cannot cover the pad.
    const QString picture = material(paths::equationPicture(rules_->questionIndex()));
    equation_->loadPictureUpTo(picture, geometry::equationRoom);
    equation_->setAccessibleName(spokenEquation(problem));
    // Only the boxes in use are moved; the rest are hidden by drawBox.
    for (int j = 1; j <= problem.boxCount(); ++j)
        boxes_[static_cast<std::size_t>(j - 1)]->setGeometry(
            geometry::box(j, problem.boxPositions[static_cast<std::size_t>(j - 1)]).rect);
    // The rows of the new table; their symbols are fixed until the next problem.
    const QStringList& rows = rules_->tableRows();
    for (int r = 1; r <= geometry::tableRows; ++r) {
        // Rows past the problem's elements get an empty symbol.
        const QString symbol = r <= rows.size() ? rows[r - 1] : QString();
        leftRows_[static_cast<std::size_t>(r - 1)][0]->setCaption(symbol);
        rightRows_[static_cast<std::size_t>(r - 1)][0]->setCaption(symbol);
    }
}

void CoefficientForm::drawBox(int j) {
    ImageBox* box = boxes_[static_cast<std::size_t>(j - 1)];
    // Boxes past boxCount are hidden and left untouched otherwise.
    if (j > rules_->boxCount()) {
        box->hide();
        return;
    }
    const CoefficientBox& state = rules_->box(j);
    const QString picture = material(facePicture(state));
    // The picture is reloaded only when the face's path changes.
    if (box->picturePath() != picture)
        box->loadPicture(picture);
    box->setAccessibleName(spokenBox(j, state));
    box->show();
}

void CoefficientForm::drawTable() {
    const bool shown = rules_->countsShown();
    const std::vector<AtomRow> totals = rules_->totals();
    for (int r = 1; r <= geometry::tableRows; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        // Rows past the totals are hidden, with all four of their labels.
        const bool used = i < totals.size();
        for (bool left : {true, false}) {
            TableRow& row = (left ? leftRows_ : rightRows_)[i];
            for (TextLabel* label : row)
                label->setVisible(used);
            if (!used)
                continue;
            const QString side = left ? QStringLiteral("左辺") : QStringLiteral("右辺");
            const int total = left ? totals[i].left : totals[i].right;
            // The count's label stays on show, empty while the counts are hidden.
            row[2]->setCaption(shown ? QString::number(total) : QString());
            // The symbol label's accessible name includes the count only while counts are shown.
            row[0]->setAccessibleName(
                shown ? QStringLiteral("%1 %2 の数 %3").arg(side, totals[i].symbol).arg(total)
                      : QStringLiteral("%1 %2 の数").arg(side, totals[i].symbol));
        }
    }
    // The button coming up is shown before the other goes, so the focus
    // passes from one to the other in their common place.
    (shown ? hideCounts_ : showCounts_)->show();
    (shown ? showCounts_ : hideCounts_)->hide();
}

// Turns a material path into a full one under the data's basePath.
QString CoefficientForm::material(const QString& relativePath) {
    return materialPath(navigator().state().basePath, relativePath);
}

QString CoefficientForm::spokenCounts() const {
    QStringList counts;
    for (const AtomRow& row : rules_->totals())
        counts << QStringLiteral("左辺 %1 の数 %2、右辺 %1 の数 %3")
                      .arg(row.symbol)
                      .arg(row.left)
                      .arg(row.right);
    // Rows are joined with 、; with no totals the result is empty.
    return counts.join(u'、');
}

QString CoefficientForm::spokenQuestion() const {
    // The two-string arg fills %2 with the title and %3 with the spoken equation in a single pass.
    return QStringLiteral("第%1問 %2 %3")
        .arg(rules_->questionNumber())
        .arg(rules_->problem().title, spokenEquation(rules_->problem()));
}

std::vector<practice::JudgedItem> CoefficientForm::judgedItems() const {
    std::vector<practice::JudgedItem> items;
    for (int j = 1; j <= rules_->boxCount(); ++j) {
        const BoxFace face = rules_->box(j).face;
        // Faces other than Correct and Wrong, including untouched ones, give Verdict::None.
        items.push_back(
            {QStringLiteral("係数%1").arg(j), face == BoxFace::Correct ? practice::Verdict::Correct
                                              : face == BoxFace::Wrong ? practice::Verdict::Wrong
                                                                       : practice::Verdict::None});
    }
    return items;
}

} // namespace coefficient
