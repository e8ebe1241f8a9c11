#pragma once

#include "HoverHighlight.h"
#include "Outcome.h"
#include "PracticeLayout.h"
#include "Score.h"
#include "TimedNotice.h"

#include <QObject>
#include <QVector>

#include <functional>

namespace shell {
class FormWindow;
}
namespace widgets {
class Announcer;
class ImageBox;
} // namespace widgets
namespace shell {
class Navigator;
}
namespace widgets {
class PictureButton;
}
class QTimer;
namespace widgets {
class TextLabel;
}

namespace practice {

// The elements every practice screen shares, built once here: the message
// banner, the judge button with its 正/誤 legend, the score panel, the 次
// button, 終了, メニュー, the reference button, the hover highlight of a
// click palette, and the announcer that tells a screen reader what changed.
// The screen applies its rules' outcomes here; the rules decide when, and
// keep the completion flag that 次 shows. Where a control with the keyboard
// focus gives way to another, the focus goes along: from 解答判定 to the
// legend (or to 次 once everything is correct) and back, and from 次 to
// where the next question is answered.
class PracticeChrome : public QObject {
    Q_OBJECT
public:
    PracticeChrome(shell::FormWindow& window, shell::Navigator& navigator,
                   const PracticeScreenInfo& info);

    void showBanner(const QString& text);
    void showMark();
    void addScore();
    // Banner, legend, 10 points per newly correct item, and 次 shown exactly
    // while the rules say the question is complete.
    void apply(const Outcome& outcome);
    const Score& score() const { return score_; }
    // Says message to a screen reader, once. A message of the load step,
    // before the window is shown, is said a moment after the window becomes
    // active, or with the next message if that comes first.
    void announce(const QString& message);

    // Hover highlight over palette entries 1..n; highlightPath(k) is the
    // picture file of entry k.
    void attachPalette(const QVector<widgets::ImageBox*>& entries,
                       std::function<QString(int)> highlightPath, int highlighted, int hovered);
    // A new set starts the highlight afresh (the pictures stay as they are).
    void resetHover(int highlighted, int hovered) { hover_.reset(highlighted, hovered); }
    const HoverHighlight& hover() const { return hover_; }

    // Banner and legend above everything else the screen has built.
    void raiseOverlays();

    widgets::PictureButton* judgeButton() const { return judge_; }
    widgets::PictureButton* nextButton() const { return next_; }
    widgets::Announcer* announcer() const { return announcer_; }

public slots:
    // Timer ticks, every 100 ms while the banner or legend is up.
    void bannerTick();
    void markTick();

signals:
    void judgeClicked();
    void nextClicked();
    void referenceClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void applyHover(HoverHighlight::Change change);
    void quit();
    void backToMenu();

    shell::FormWindow& window_;
    shell::Navigator& navigator_;
    shell::ScreenId screen_;
    ReferenceButton reference_;

    widgets::TextLabel* bannerBox_;
    widgets::TextLabel* bannerText_;
    QTimer* bannerTimer_;
    widgets::PictureButton* judge_;
    widgets::ImageBox* legend_;
    QTimer* markTimer_;
    widgets::ImageBox* scorePanel_;
    widgets::TextLabel* scoreLabel_;
    widgets::PictureButton* next_;
    widgets::Announcer* announcer_;

    TimedNotice banner_;
    TimedNotice mark_;
    Score score_;
    HoverHighlight hover_;
    QVector<widgets::ImageBox*> palette_;
    std::function<QString(int)> highlightPath_;
    QString pending_;      // waits for the window to be shown and active
    QTimer* pendingTimer_; // runs from the window's activation
};

} // namespace practice
