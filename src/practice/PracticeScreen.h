#pragma once

#include "Outcome.h"
#include "PracticeLayout.h"
#include "Spoken.h"
#include "shell/FormWindow.h"

#include <vector>

namespace practice {

class PracticeChrome;

// The skeleton of every practice screen: the window with its caption and
// size, the shared elements of PracticeChrome built from the screen's
// description, the reference button, and the one place where an outcome of
// the rules is applied. A screen class adds its own controls in its
// constructor, poses its first question in start(), answers judge and 次,
// redraws its controls in draw(), and says in words what a screen reader
// should hear of its question and its judged items.
class PracticeScreen : public shell::FormWindow {
    Q_OBJECT
public:
    PracticeScreen(shell::Navigator& navigator, const PracticeScreenInfo& info);

    // Lays the banner and legend over the screen's own controls, then start().
    void load() final;

    PracticeChrome& chrome() { return *chrome_; }
    const PracticeScreenInfo& info() const { return info_; }

protected:
    // Reads the data files (a DataError goes to the navigator) and poses the
    // first question, applying the outcome.
    virtual void start() = 0;
    virtual void onJudge() = 0;
    virtual void onNext() = 0;
    // Opens the reference screen over this one.
    virtual void onReference();
    // Redraws the screen's own controls from the rules' state.
    virtual void draw(const Outcome& outcome) = 0;
    // The question as a screen reader hears it when it is posed.
    virtual QString spokenQuestion() const = 0;
    // Every answer item of the question, in order, with its verdict.
    virtual std::vector<JudgedItem> judgedItems() const = 0;

    // The shared elements take the outcome first, then the screen draws;
    // then a screen reader hears, in one message, the banner, `chosen` (the
    // item the action worked on, as it now stands), the judgement with the
    // score, 次 appearing and a new question.
    void apply(const Outcome& outcome, const QString& chosen = {});

private:
    const PracticeScreenInfo& info_;
    PracticeChrome* chrome_;
};

} // namespace practice
