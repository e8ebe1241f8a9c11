/*
 * Gives every practice screen its fixed window size and its shared chrome, and provides the single
 * path by which an outcome reaches the chrome, the screen's own drawing and the screen reader.
 */
#include "PracticeScreen.h"

#include "PracticeChrome.h"
#include "shell/Navigator.h"
#include "util/widgets/PictureButton.h"

namespace practice {

namespace {
// The client area in pixels, the same for every practice screen.
const QSize practiceClientSize(751, 501);
} // namespace

// The chrome is made after the FormWindow base, so it can take *this as its parent. Its button
// signals are forwarded to this screen's virtual handlers.
PracticeScreen::PracticeScreen(shell::Navigator& navigator, const PracticeScreenInfo& info)
    : FormWindow(navigator, info.id, info.formName, info.caption, practiceClientSize), info_(info),
      chrome_(new PracticeChrome(*this, navigator, info)) {
    connect(chrome_, &PracticeChrome::judgeClicked, this, [this] { onJudge(); });
    connect(chrome_, &PracticeChrome::nextClicked, this, [this] { onNext(); });
    connect(chrome_, &PracticeChrome::referenceClicked, this, [this] { onReference(); });
}

void PracticeScreen::load() {
    chrome_->raiseOverlays();
    start();
}

void PracticeScreen::onReference() {
    navigator().show(info_.reference.target);
}

void PracticeScreen::apply(const Outcome& outcome, const QString& chosen) {
    // This is read before chrome_->apply can show 次. That way "次 appears" is said only when 次 goes
    // from hidden to shown, not on every action while the question stays complete.
    const bool nextWasUp = !chrome_->nextButton()->isHidden();
    chrome_->apply(outcome);
    draw(outcome);
    chrome_->announce(spokenMessage({
        outcome.banner,
        chosen,
        outcome.showMark ? spokenJudgement(judgedItems(), chrome_->score().value()) : QString(),
        outcome.complete && !nextWasUp ? spokenNextAppears() : QString(),
        outcome.newQuestion ? spokenQuestion() : QString(),
    }));
}

} // namespace practice
