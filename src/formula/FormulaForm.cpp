/*
 * Provides the formula practice screen's widgets. It builds a palette of glyph entries, ten answer
 * rows and the two delete buttons. Each row has a rectangle, a name label, its cells, and a click
 * area on top. start loads FormulaData and creates the FormulaPractice rules object. Every handler
 * dereferences that object, so start must run before any click reaches a handler. Each learner
 * action calls one rules method and passes its Outcome to apply, together with the spoken text of
 * the affected row. draw repaints every row from the rules' state, and changes the palette and the
 * names only when the Outcome marks a new question.
 */
#include "FormulaForm.h"

#include "AnswerTableArt.h"
#include "FormulaGeometry.h"
#include "FormulaPaths.h"
#include "Glyphs.h"
#include "PaletteArt.h"
#include "practice/PracticeChrome.h"
#include "shell/Navigator.h"
#include "shell/ProgramState.h"
#include "util/Fonts.h"
#include "util/MaterialPath.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/PictureButton.h"
#include "util/widgets/RectShape.h"
#include "util/widgets/TextLabel.h"

namespace formula {

using practice::Outcome;
using practice::PracticeScreenInfo;
using shell::Navigator;
using shell::ProgramState;
using shell::ScreenId;
using util::kPMincho;
using util::materialPath;
using util::uiFont;
using widgets::ImageBox;
using widgets::PictureButton;
using widgets::RectShape;
using widgets::TextLabel;

namespace {
// The fill of a row's rectangle; a Clear row shows none.
QColor fillColour(RowState state) {
    // Selected rows are dark blue, Correct green and Wrong red. Clear and Black give black, but
    // drawRow does not fill a Clear row at all.
    switch (state) {
    case RowState::Selected:
        return QColor(0, 0, 150);
    case RowState::Correct:
        return QColor(0, 200, 0);
    case RowState::Wrong:
        return QColor(255, 0, 0);
    case RowState::Clear:
    case RowState::Black:
        break;
    }
    return QColor(0, 0, 0);
}

// Clear and Black give no words, so callers add nothing after the row's name.
QString spokenState(RowState state) {
    switch (state) {
    case RowState::Selected:
        return QStringLiteral("選択中");
    case RowState::Correct:
        return QStringLiteral("正解");
    case RowState::Wrong:
        return QStringLiteral("誤り");
    case RowState::Clear:
    case RowState::Black:
        break;
    }
    return {};
}

QString circledNumber(int r) {
    // U+2460 is ①, so r = 3 gives ③.
    return QString(QChar(0x2460 + r - 1));
} // ①…⑩
} // namespace

const PracticeScreenInfo& FormulaForm::screenInfo() {
    // This static is built once. Its banner shows for 1.5 seconds, and the reference button opens
    // the IonTable screen.
    static const PracticeScreenInfo info{
        .id = ScreenId::Formula,
        .formName = QStringLiteral("化学式"),
        .caption = QStringLiteral("化学式の練習"),
        .shared =
            {
                .bannerBox = geometry::bannerBox,
                .bannerText = geometry::bannerText,
                .bannerSeconds = 1.5,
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
                .place = geometry::ionTable,
                .face = QStringLiteral("イオン表"),
                .colors = {},
                .target = ScreenId::IonTable,
                .leadsTo = ScreenId::FormulaHowTo,
            },
    };
    return info;
}

FormulaForm::FormulaForm(Navigator& navigator) : PracticeScreen(navigator, screenInfo()) {
    // The palette is built before the rows and buttons, and row 1's click area is the control the
    // screen starts on.
    buildPalette();
    buildRows();
    buildButtons();
    setStartControl(rows_[0].area);
}

FormulaForm::~FormulaForm() = default;

void FormulaForm::buildPalette() {
    // The background is created before its entries, so the entries lie above it and take the
    // clicks.
    auto* background = new ImageBox(this, geometry::palette, QStringLiteral("元素記号の一覧"));
    background->setArt(paintPalette);
    for (int n = 1; n <= glyphCount; ++n) {
        auto* entry = new ImageBox(this, geometry::paletteEntry(n), glyph(n).spokenName());
        entry->setToolTip(glyph(n).tooltip);
        entry->setClickable(true);
        // n is captured by value, so each entry reports its own glyph.
        connect(entry, &ImageBox::clicked, this, [this, n] { onEnterGlyph(n); });
        palette_ << entry;
    }
    chrome().attachPalette(
        palette_,
        [this](int k) {
            // The base path is read each time the lambda runs, not when the palette is attached.
            return materialPath(this->navigator().state().basePath, paths::highlightPicture(k));
        },
        1, 1);
}

void FormulaForm::buildRows() {
    auto* table = new ImageBox(this, geometry::answerTable, QStringLiteral("解答表"));
    // The table's rules, headers and row numbers come from paintAnswerTable.
    table->setArt(paintAnswerTable);
    // A name label holds its text at the top, as the table's rows are drawn for.
    const TextLabel::Look nameLook{uiFont(kPMincho, 12, true), Qt::white, Qt::black, false,
                                   Qt::AlignLeft | Qt::AlignTop};
    for (int r = 1; r <= FormulaPractice::rowCount; ++r) {
        Row& row = rows_[static_cast<std::size_t>(r - 1)];
        const QString place = QStringLiteral("解答欄") + circledNumber(r);
        row.shape = new RectShape(this, geometry::rowRect(r), place + QStringLiteral("の枠"));
        // The rectangle reaches the rule under its row, and in the right-hand
        // block the table's right-hand rule; leaving those lines unfilled
        // keeps neighbouring green rows apart and the table closed.
        const QRect shape = geometry::rowRect(r).rect;
        // Only rows whose rectangle reaches the table's right edge also leave their right-hand
        // column unfilled.
        const int overRule = shape.right() >= geometry::answerTable.rect.right() ? 1 : 0;
        row.shape->setFillInset(QMargins(0, 0, overRule, 1));
        row.name = new TextLabel(this, geometry::nameLabel(r), nameLook,
                                 place + QStringLiteral("の化合物"));
        for (int c = 1; c <= FormulaPractice::cellCount; ++c)
            row.cells[static_cast<std::size_t>(c - 1)] =
                new ImageBox(this, geometry::cell(r, c), QStringLiteral("空き"));
        // Created last, so it lies over everything else of its row and takes its clicks.
        row.area = new ImageBox(this, geometry::rowArea(r), place);
        row.area->setClickable(true);
        connect(row.area, &ImageBox::clicked, this, [this, r] { onSelect(r); });
    }
}

void FormulaForm::buildButtons() {
    auto* deleteAll = new PictureButton(this, geometry::deleteAll, QStringLiteral("全式削除"));
    // The delete-all button clears the whole entry; the delete-one button removes a single glyph.
    connect(deleteAll, &PictureButton::clicked, this, &FormulaForm::onClearEntry);
    auto* deleteOne = new PictureButton(this, geometry::deleteOne, QStringLiteral("一字削除"));
    connect(deleteOne, &PictureButton::clicked, this, &FormulaForm::onDeleteEntry);
}

void FormulaForm::start() {
    ProgramState& state = navigator().state();
    // The data files are read afresh on each start, and any previous rules object is replaced.
    // FormulaData::load throws when a file is missing or invalid.
    rules_ = std::make_unique<FormulaPractice>(FormulaData::load(state.basePath),
                                               state.formula.questions, navigator().clock(),
                                               navigator().random());
    apply(rules_->start());
}

void FormulaForm::answer(const Outcome& outcome, int r) {
    // When r is 0 (no row selected), spokenRow gives empty text.
    apply(outcome, spokenRow(r));
}

void FormulaForm::onSelect(int r) {
    answer(rules_->select(r), r);
}

void FormulaForm::onEnterGlyph(int n) {
    answer(rules_->enterGlyph(n), rules_->selectedRow());
}

void FormulaForm::onDeleteEntry() {
    answer(rules_->deleteEntry(), rules_->selectedRow());
}

void FormulaForm::onClearEntry() {
    answer(rules_->clearEntry(), rules_->selectedRow());
}

void FormulaForm::onJudge() {
    // Judging and moving to the next question announce no single row.
    apply(rules_->judge());
}

void FormulaForm::onNext() {
    apply(rules_->next());
}

void FormulaForm::onReference() {
    // The substance is stored in the shared program state before the base class opens the
    // reference screen.
    navigator().state().ionTableSubstance = rules_->ionTableSubstance();
    PracticeScreen::onReference();
}

void FormulaForm::draw(const Outcome& outcome) {
    // Only a new question renames the rows, clears every palette highlight and resets the hover to
    // entry 1.
    if (outcome.newQuestion) {
        for (int r = 1; r <= FormulaPractice::rowCount; ++r)
            rows_[static_cast<std::size_t>(r - 1)].name->setCaption(rules_->row(r).name);
        // The highlight starts again from entry 1; a highlight still shown
        // from the last set would otherwise stay behind, tracked by nothing.
        for (ImageBox* entry : palette_)
            entry->clearPicture();
        chrome().resetHover(1, 1);
    }
    for (int r = 1; r <= FormulaPractice::rowCount; ++r)
        drawRow(r);
}

void FormulaForm::drawRow(int r) {
    const FormulaRow& state = rules_->row(r);
    Row& row = rows_[static_cast<std::size_t>(r - 1)];
    // A Clear row is left unfilled, so the table's black ground shows through.
    row.shape->setFillColor(fillColour(state.state));
    row.shape->setFilled(state.state != RowState::Clear);
    // Focused, the row says its compound and its state after its name.
    const QString stateWords = spokenState(state.state);
    // The description adds the state words only when spokenState gives some.
    row.area->setAccessibleDescription(
        stateWords.isEmpty() ? state.name : state.name + QStringLiteral(" ") + stateWords);

    // glyphAt is indexed by cell, 1..cellCount. A glyph two cells wide placed at cell 3 leaves
    // cell 4 at 0, so the glyph's picture can cover cell 4.
    std::array<int, FormulaPractice::cellCount + 1> glyphAt{}; // 0: the cell shows nothing
    for (const PlacedGlyph& g : rules_->placedGlyphs(r))
        glyphAt[static_cast<std::size_t>(g.cell)] = g.glyph;
    for (int c = 1; c <= FormulaPractice::cellCount; ++c) {
        ImageBox* cell = row.cells[static_cast<std::size_t>(c - 1)];
        const int n = glyphAt[static_cast<std::size_t>(c)];
        if (n == 0) {
            // Only a cell that showed a picture is reset to its one-cell geometry and empty name,
            // so untouched cells are not reloaded.
            if (!cell->picturePath().isEmpty()) {
                cell->clearPicture();
                cell->setGeometry(geometry::cell(r, c).rect);
                cell->setAccessibleName(QStringLiteral("空き"));
            }
        } else if (cell->picturePath() != glyphPicture(n)) {
            // A wide glyph's picture reaches over the next cells, which stay empty.
            const int last = c + rules_->data().elementWidth(n) - 1;
            cell->setGeometry(geometry::cell(r, c).rect.united(geometry::cell(r, last).rect));
            cell->loadPicture(glyphPicture(n));
            cell->setAccessibleName(glyph(n).spokenName());
        }
    }
}

QString FormulaForm::glyphPicture(int n) {
    return materialPath(navigator().state().basePath, paths::glyphPicture(n));
}

// A selected empty row reads like "解答欄② 選択中: 空き"; otherwise the glyph names follow, separated by
// spaces.
QString FormulaForm::spokenRow(int r) const {
    if (r == 0)
        return {};
    QStringList glyphs;
    for (const PlacedGlyph& g : rules_->placedGlyphs(r))
        glyphs << glyph(g.glyph).spokenName();
    const QString stateWords = spokenState(rules_->row(r).state);
    return QStringLiteral("解答欄") + circledNumber(r) +
           (stateWords.isEmpty() ? QString() : QStringLiteral(" ") + stateWords) +
           QStringLiteral(": ") + (glyphs.isEmpty() ? QStringLiteral("空き") : glyphs.join(u' '));
}

QString FormulaForm::spokenQuestion() const {
    // Each compound is prefixed with its circled row number, and the compounds are joined with an
    // ideographic comma.
    QStringList compounds;
    for (int r = 1; r <= FormulaPractice::rowCount; ++r)
        compounds << circledNumber(r) + rules_->row(r).name;
    return compounds.join(u'、');
}

std::vector<practice::JudgedItem> FormulaForm::judgedItems() const {
    // There is one item per row; rows that are Selected, Clear or Black get Verdict::None.
    std::vector<practice::JudgedItem> items;
    for (int r = 1; r <= FormulaPractice::rowCount; ++r) {
        const RowState state = rules_->row(r).state;
        items.push_back({QStringLiteral("解答欄") + circledNumber(r),
                         state == RowState::Correct ? practice::Verdict::Correct
                         : state == RowState::Wrong ? practice::Verdict::Wrong
                                                    : practice::Verdict::None});
    }
    return items;
}

} // namespace formula
