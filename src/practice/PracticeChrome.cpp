/*
 * Builds the controls that every practice screen shares as children of its window, and turns each
 * outcome of the rules into what those controls show. The banner and the 正/誤 legend each run on a
 * 100 ms timer. On each tick the timer asks a TimedNotice, against the navigator's clock, whether
 * its time is up, and hides the notice when it is. apply() orders the banner, 次, the legend, the
 * score and the hiding of 次 so that keyboard focus can pass between controls as they take each
 * other's place. A message said while the window is hidden waits in pending_. It goes out a fixed
 * delay after the window's activation event, or joined to the next message.
 */
#include "PracticeChrome.h"

#include "PracticeArt.h"
#include "Spoken.h"
#include "shell/FormWindow.h"
#include "shell/Navigator.h"
#include "util/Clock.h"
#include "util/Fonts.h"
#include "util/widgets/Announcer.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/PictureButton.h"
#include "util/widgets/TextLabel.h"

#include <QEvent>
#include <QTimer>

#include <utility>

namespace practice {

using practice::paintJudgementLegend;
using practice::paintScorePanel;
using shell::FormWindow;
using shell::Navigator;
using shell::ScreenId;
using util::kPMincho;
using util::uiFont;
using widgets::Announcer;
using widgets::ImageBox;
using widgets::PictureButton;
using widgets::TextLabel;

namespace {
// Both notice timers poll at this interval, so a notice can stay up for up to one tick longer than
// its seconds.
constexpr int tickMs = 100;
// The legend's time is the same on every screen; the banner's time comes from the screen's layout.
constexpr double legendSeconds = 2;
// A window coming up floods a screen reader with events, and it drops what
// arrives in a flood; then it says the window and the focused control. The
// message of the load step comes after both.
constexpr int afterActivationMs = 1500;
const QColor magenta(255, 0, 255);
} // namespace

// Every widget gets the window as its Qt parent, and the chrome is a QObject child of the window
// too. The banner, the legend and 次 start hidden, while the judge button and the score panel start
// visible.
PracticeChrome::PracticeChrome(FormWindow& window, Navigator& navigator,
                               const PracticeScreenInfo& info)
    : QObject(&window), window_(window), navigator_(navigator), screen_(info.id),
      reference_(info.reference), banner_(info.shared.bannerSeconds), mark_(legendSeconds) {
    QWidget* w = &window;
    const PracticeLayout& layout = info.shared;

    // The box and the text share one look, and both carry a placeholder caption until showBanner
    // sets the real text.
    TextLabel::Look boxLook{uiFont(kPMincho, 14.25, true), Qt::white, magenta, true,
                            Qt::AlignCenter};
    bannerBox_ = new TextLabel(w, layout.bannerBox, boxLook, QStringLiteral("メッセージ"));
    bannerText_ = new TextLabel(w, layout.bannerText, boxLook, QStringLiteral("メッセージ"));
    // Both stay hidden until showBanner, and bannerTick hides them again.
    bannerBox_->hide();
    bannerText_->hide();
    bannerTimer_ = new QTimer(w);
    bannerTimer_->setObjectName(QStringLiteral("Timer1"));
    bannerTimer_->setInterval(tickMs);
    connect(bannerTimer_, &QTimer::timeout, this, &PracticeChrome::bannerTick);

    judge_ = new PictureButton(w, layout.judge, QStringLiteral("解答判定"));
    connect(judge_, &PictureButton::clicked, this, &PracticeChrome::judgeClicked);
    legend_ = new ImageBox(w, layout.legend, QStringLiteral("判定の色: 緑は正解、赤は誤り"));
    // The legend is painted by an art function instead of being loaded from a picture file.
    legend_->setArt(paintJudgementLegend);
    legend_->hide();
    markTimer_ = new QTimer(w);
    markTimer_->setObjectName(QStringLiteral("Timer2"));
    markTimer_->setInterval(tickMs);
    connect(markTimer_, &QTimer::timeout, this, &PracticeChrome::markTick);

    scorePanel_ = new ImageBox(w, layout.scorePanel, QStringLiteral("得点"));
    scorePanel_->setArt(paintScorePanel);
    scoreLabel_ =
        new TextLabel(w, layout.scoreLabel,
                      {uiFont(kPMincho, 21.75, true), Qt::white, Qt::black, false, Qt::AlignCenter},
                      QStringLiteral("得点"));

    next_ = new PictureButton(w, layout.next, QStringLiteral("次"), layout.nextColors, 14);
    next_->hide();
    connect(next_, &PictureButton::clicked, this, &PracticeChrome::nextClicked);

    auto* quitButton = new PictureButton(w, layout.quit, QStringLiteral("終了"));
    connect(quitButton, &PictureButton::clicked, this, &PracticeChrome::quit);
    auto* menuButton =
        new PictureButton(w, layout.menu, QStringLiteral("メニュー"), layout.menuColors);
    connect(menuButton, &PictureButton::clicked, this, &PracticeChrome::backToMenu);

    // The reference button's face and colours come from the screen's description. Its click is
    // forwarded as referenceClicked for the screen to handle.
    const ReferenceButton& ref = info.reference;
    auto* reference = new PictureButton(w, ref.place, ref.face, ref.colors);
    connect(reference, &PictureButton::clicked, this, &PracticeChrome::referenceClicked);

    announcer_ = new Announcer(w);
    // The timer is single-shot, so one activation gives at most one delayed announcement.
    pendingTimer_ = new QTimer(this);
    pendingTimer_->setSingleShot(true);
    pendingTimer_->setInterval(afterActivationMs);
    // std::exchange empties pending_ as it is said, so a later activation with nothing waiting
    // starts no timer, and nothing is said twice.
    connect(pendingTimer_, &QTimer::timeout, this,
            [this] { announcer_->announce(std::exchange(pending_, {})); });
    // Filtering the window's events is how eventFilter sees WindowActivate.
    window.installEventFilter(this);
}

// Calling this while a banner is already up replaces the text, shows the notice again from the
// current clock time and restarts the timer.
void PracticeChrome::showBanner(const QString& text) {
    bannerText_->setCaption(text);
    bannerBox_->show();
    bannerText_->show();
    banner_.show(navigator_.clock());
    bannerTimer_->start(tickMs);
}

// Does nothing until banner_ reports that its time is up at the clock's current time. Then it
// hides both labels and stops ticking.
void PracticeChrome::bannerTick() {
    if (!banner_.tick(navigator_.clock()))
        return;
    bannerBox_->hide();
    bannerText_->hide();
    bannerTimer_->stop();
}

// Focus is moved off the judge button before the button hides: to 次 if 次 is up, otherwise to the
// legend that takes the button's place.
void PracticeChrome::showMark() {
    legend_->show();
    if (window_.focusWidget() == judge_)
        (next_->isHidden() ? static_cast<QWidget*>(legend_) : next_)
            ->setFocus(Qt::OtherFocusReason);
    judge_->hide();
    mark_.show(navigator_.clock());
    markTimer_->start(tickMs);
}

// The reverse of showMark. The judge button returns and takes the focus back from the legend
// before the legend hides. Focus on 次 stays where it is.
void PracticeChrome::markTick() {
    if (!mark_.tick(navigator_.clock()))
        return;
    markTimer_->stop();
    judge_->show();
    if (window_.focusWidget() == legend_)
        judge_->setFocus(Qt::OtherFocusReason);
    legend_->hide();
}

// apply calls this once for each newly correct item. The caption and the accessible name are
// refreshed on every call.
void PracticeChrome::addScore() {
    score_.add();
    scoreLabel_->setCaption(score_.caption());
    // Read as the panel says it, not as a bare number.
    scoreLabel_->setAccessibleName(QStringLiteral("得点 ") + score_.caption());
}

void PracticeChrome::apply(const Outcome& outcome) {
    if (!outcome.banner.isEmpty())
        showBanner(outcome.banner);
    // 次 is up before the legend takes the judge button's place, so the focus
    // can go from one to the other.
    if (outcome.complete)
        next_->show();
    if (outcome.showMark)
        showMark();
    // For example, an outcome with three newly correct items gives three calls, each of which
    // updates the label.
    for (int i = 0; i < outcome.newlyCorrect; ++i)
        addScore();
    // When the question is not complete, 次 hides. If 次 had the focus, focusStart moves the focus
    // first, so hiding 次 does not leave the focus on a hidden control.
    if (!outcome.complete) {
        if (window_.focusWidget() == next_)
            window_.focusStart();
        next_->hide();
    }
}

// Empty messages are dropped and leave pending_ untouched. A waiting message is said first, joined
// to this one: pending "A" and then message "B" give "A。B". Once the window is visible, the
// delayed announcement is stopped, because its text is already part of this message.
void PracticeChrome::announce(const QString& message) {
    if (message.isEmpty())
        return;
    const QString said = spokenMessage({std::exchange(pending_, {}), message});
    if (window_.isVisible()) {
        pendingTimer_->stop();
        announcer_->announce(said);
    } else {
        // While the window is hidden, the joined text waits for the next announce or the next
        // activation.
        pending_ = said;
    }
}

// The delay starts only on the window's activation and only when something is waiting; calling
// start() again restarts it. The event is always passed on to the base filter.
bool PracticeChrome::eventFilter(QObject* watched, QEvent* e) {
    if (watched == &window_ && e->type() == QEvent::WindowActivate && !pending_.isEmpty())
        pendingTimer_->start();
    return QObject::eventFilter(watched, e);
}

// Entries are numbered from 1: vector index i is entry k = i + 1, both for hover_ and for
// highlightPath.
void PracticeChrome::attachPalette(const QVector<ImageBox*>& entries,
                                   std::function<QString(int)> highlightPath, int highlighted,
                                   int hovered) {
    palette_ = entries;
    highlightPath_ = std::move(highlightPath);
    hover_.reset(highlighted, hovered);
    for (int i = 0; i < entries.size(); ++i) {
        const int k = i + 1;
        connect(entries[i], &ImageBox::pointerMoved, this,
                [this, k] { applyHover(hover_.overEntry(k)); });
    }
    connect(&window_, &FormWindow::backgroundPointerMoved, this,
            [this] { applyHover(hover_.overBackground()); });
}

// Numbers outside 1..size, such as 0, name no entry and are skipped. So one change can clear a
// picture, load one, do both or do nothing.
void PracticeChrome::applyHover(HoverHighlight::Change change) {
    if (change.clear >= 1 && change.clear <= palette_.size())
        palette_[change.clear - 1]->clearPicture();
    if (change.load >= 1 && change.load <= palette_.size())
        palette_[change.load - 1]->loadPicture(highlightPath_(change.load));
}

// The screen calls this once its own controls exist, so the banner and the legend stack above
// them.
void PracticeChrome::raiseOverlays() {
    bannerBox_->raise();
    bannerText_->raise();
    legend_->raise();
}

// The screen is unloaded before the program ends.
void PracticeChrome::quit() {
    navigator_.unload(screen_);
    navigator_.endProgram();
}

void PracticeChrome::backToMenu() {
    // The reference screens opened from here go with this screen. Left over
    // the menu, the ion table's 戻る would load this screen beside it.
    navigator_.unload(reference_.target);
    // A leadsTo of Menu means there is no further screen, so the menu itself is never unloaded
    // here before it is shown.
    if (reference_.leadsTo != ScreenId::Menu)
        navigator_.unload(reference_.leadsTo);
    navigator_.unload(screen_);
    navigator_.show(ScreenId::Menu);
}

} // namespace practice
