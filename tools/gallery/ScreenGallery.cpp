/*
 * Renders every screen of the program, and the program icon, to PNG files in an output folder,
 * driving the navigator the application uses with its own state, clock and random source.
 * renderAll shows the menu first and keeps it loaded, then shows, stages, grabs and unloads each
 * screen in turn. render skips a screen, with one line on stderr, when showing it throws, reports
 * a load error or yields a different screen. The stage functions click named controls to leave a
 * form in the middle of an exercise, and settle runs pending events so each grab sees the result.
 */
#include "ScreenGallery.h"

#include "app/ScreenFactory.h"
#include "coefficient/CoefficientForm.h"
#include "formula/FormulaForm.h"
#include "mole/MoleForm.h"
#include "reaction/ReactionForm.h"
#include "shell/FormWindow.h"
#include "util/DataError.h"
#include "util/widgets/Art.h"
#include "util/widgets/Controls.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/PictureButton.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>
#include <exception>
#include <vector>

using coefficient::CoefficientForm;
using formula::FormulaForm;
using reaction::ReactionForm;
using shell::FormWindow;
using shell::ScreenId;
using util::DataError;
using widgets::groupName;
using widgets::ImageBox;
using widgets::PictureButton;
using widgets::programIcon;

ScreenGallery::ScreenGallery(const QString& basePath, const QDir& outDir, const QString& suffix)
    : outDir_(outDir), suffix_(suffix), navigator_(state_, clock_, random_, app::createScreen) {
    state_.basePath = basePath;
    // The navigator reports load errors through this callback instead of throwing. render reads
    // loadError_ after each show to tell whether the screen loaded.
    navigator_.setErrorReporter([this](const DataError& e) { loadError_ = e.message(); });
    // Only the gallery decides when it is done.
    navigator_.setQuitHandler([] {});
}

int ScreenGallery::renderAll() {
    struct Shot {
        ScreenId id;
        const char* file;
    };
    const Shot shots[] = {
        {ScreenId::Formula, "formula"},
        {ScreenId::Coefficient, "coefficient"},
        {ScreenId::Mole, "mole"},
        {ScreenId::Reaction, "reaction"},
        {ScreenId::IonTable, "ion-table"},
        {ScreenId::FormulaHowTo, "formula-howto"},
        {ScreenId::CoefficientHowTo, "coefficient-howto"},
        {ScreenId::MoleHowTo, "mole-howto"},
        {ScreenId::ReactionHowTo, "reaction-howto"},
    };
    // The ion table is shown as the formula screen opens it, with a compound selected.
    state_.ionTableSubstance = QStringLiteral("硫酸アルミニウム");

    // The menu stays loaded underneath, so closing a screen never ends the run.
    int written = render(ScreenId::Menu, QStringLiteral("menu")) ? 1 : 0;
    // Without the menu underneath, closing any screen could end the run, so nothing more is tried.
    if (!navigator_.isLoaded(ScreenId::Menu))
        return written;
    for (const Shot& shot : shots) {
        if (render(shot.id, QString::fromLatin1(shot.file)))
            ++written;
        // Each screen is unloaded and its deletion flushed before the next one is shown. At most
        // 11 files are written: the menu, nine screens and the icon.
        navigator_.unload(shot.id);
        settle();
    }
    if (writeIcon())
        ++written;
    return written;
}

bool ScreenGallery::writeIcon() {
    const QString path =
        outDir_.filePath(QStringLiteral("icon") + suffix_ + QStringLiteral(".png"));
    // The icon is rendered for 64 × 64 at the application's device pixel ratio, so a run at scale
    // 2 saves the larger image. The suffix keeps those files apart.
    const QPixmap icon = programIcon().pixmap(QSize(64, 64), qApp->devicePixelRatio());
    if (icon.save(path))
        return true;
    std::fprintf(stderr, "chemdrill-gallery: cannot write %s\n", qUtf8Printable(path));
    return false;
}

bool ScreenGallery::render(ScreenId id, const QString& fileName) {
    const QString path = outDir_.filePath(fileName + suffix_ + QStringLiteral(".png"));
    // Cleared first, so an error left from an earlier screen does not skip this one.
    loadError_.clear();
    FormWindow* window = nullptr;
    try {
        window = navigator_.show(id);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "chemdrill-gallery: %s skipped: %s\n", qUtf8Printable(fileName),
                     e.what());
        return false;
    }
    // A null window, or a window for another screen id, counts as not shown even when no error was
    // reported.
    if (!loadError_.isEmpty() || !window || window->screenId() != id) {
        std::fprintf(
            stderr, "chemdrill-gallery: %s skipped: %s\n", qUtf8Printable(fileName),
            qUtf8Printable(loadError_.isEmpty() ? QStringLiteral("not shown") : loadError_));
        return false;
    }
    // Settled before staging so the form is laid out and loaded before its controls are clicked.
    settle();
    stage(window);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "chemdrill-gallery: cannot write %s\n", qUtf8Printable(path));
        return false;
    }
    return true;
}

namespace {

// Looks for an image box first, then a button. A name that matches neither is passed over without
// a word.
void click(FormWindow* window, const QString& name) {
    if (auto* box = window->findChild<ImageBox*>(name))
        box->click();
    else if (auto* button = window->findChild<PictureButton*>(name))
        button->click();
}

// The formula screen mid-set: two rows right, one wrong, one being written.
void stageFormula(FormulaForm* form) {
    auto enter = [form](int r, int glyphs) {
        click(form, groupName(QStringLiteral("Image4"), r));
        const QString code = form->rules().row(r).correctCode;
        // The correct code is read as two-digit pairs, each the number of a glyph box. For a code
        // "0312" and glyphs 1, only glyph 3 is clicked. A count of 99 enters the whole code, and
        // the 2 * i bound stops it at the code's end.
        for (int i = 0; i < glyphs && 2 * i < code.size(); ++i)
            click(form, groupName(QStringLiteral("Image2"), code.mid(2 * i, 2).toInt()));
    };
    enter(1, 99);
    enter(2, 99);
    // Row 6 gets only its first glyph and row 7 gets three, leaving two rows complete.
    enter(6, 1);
    click(form, QStringLiteral("Command4"));
    enter(7, 3);
}

// The mole screen mid-question: one box right, one wrong, one being worked
// out on the calculator.
void stageMole(mole::MoleForm* form) {
    auto type = [form](const QString& number) {
        for (QChar c : number)
            click(form, groupName(QStringLiteral("command6"), c == u'.' ? 10 : c.digitValue()));
    };
    // Lists the boxes the question does not give. open needs at least three entries, as open[2] is
    // read below.
    std::vector<int> open;
    for (int b = 1; b <= 5; ++b)
        if (!form->rules().box(b).given())
            open.push_back(b);
    click(form, groupName(QStringLiteral("Image9"), open[0]));
    type(form->rules().answers().rounded[static_cast<std::size_t>(open[0])]);
    click(form, QStringLiteral("Command8"));
    click(form, groupName(QStringLiteral("Image9"), open[1]));
    type(QStringLiteral("1.5"));
    click(form, QStringLiteral("Command8"));
    click(form, QStringLiteral("Command5"));
    click(form, groupName(QStringLiteral("Image9"), open[2]));
    type(QStringLiteral("22.4"));
}

// The reaction screen mid-question: two cells right, one wrong, and a value
// being worked out on the calculator for a fourth.
void stageReaction(ReactionForm* form) {
    auto type = [form](const QString& number) {
        for (const QChar ch : number)
            click(form, groupName(QStringLiteral("command6"), ch == u'.' ? 10 : ch.digitValue()));
    };
    std::vector<int> open;
    for (int c = 1; c <= reaction::ReactionPractice::cellCount; ++c)
        if (form->rules().cellUsed(c) && !form->rules().cell(c).given())
            open.push_back(c);
    // For each of the first four open cells: the first two get their rounded answer, and the third
    // gets "1.5" followed by Command5. The fourth gets "12.5" and is left without Command8.
    for (std::size_t i = 0; i < open.size() && i < 4; ++i) {
        const int c = open[i];
        click(form, groupName(QStringLiteral("Image9"), c));
        if (i == 3) {
            type(QStringLiteral("12.5"));
            break;
        }
        type(i == 2 ? QStringLiteral("1.5") : form->rules().cell(c).answer.rounded);
        click(form, QStringLiteral("Command8"));
        if (i == 2)
            click(form, QStringLiteral("Command5"));
    }
}

// The coefficient screen mid-problem: box 1 right, box 2 wrong, a digit just
// written into box 3, the atom counts shown.
void stageCoefficient(CoefficientForm* form) {
    const std::vector<int>& correct = form->rules().problem().correct;
    auto enter = [form](int j, int d) {
        click(form, groupName(QStringLiteral("Image2"), j));
        click(form, groupName(QStringLiteral("Image4"), d));
    };
    enter(1, correct[0]);
    // For any non-negative coefficient, x % 8 + 1 differs from x and stays in 1..8: 3 gives 4 and
    // 8 gives 1. This makes sure box 2 is wrong.
    enter(2, correct[1] % 8 + 1);
    click(form, QStringLiteral("command6"));
    enter(3, correct[2]);
    click(form, QStringLiteral("Command4"));
}

} // namespace

void ScreenGallery::stage(FormWindow* window) {
    // Each cast succeeds for at most one form kind. The menu, the ion table and the how-to screens
    // are grabbed as shown.
    if (auto* formula = qobject_cast<FormulaForm*>(window))
        stageFormula(formula);
    if (auto* coefficient = qobject_cast<CoefficientForm*>(window))
        stageCoefficient(coefficient);
    if (auto* moleForm = qobject_cast<mole::MoleForm*>(window))
        stageMole(moleForm);
    if (auto* reactionForm = qobject_cast<ReactionForm*>(window))
        stageReaction(reactionForm);
    settle();
}

void ScreenGallery::settle() {
    for (int i = 0; i < 3; ++i) {
        // Deferred deletions are sent on their own so objects queued for deletion, such as an
        // unloaded screen's, are destroyed before the next show.
        QGuiApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QGuiApplication::processEvents();
    }
}
