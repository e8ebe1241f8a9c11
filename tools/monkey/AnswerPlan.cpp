/*
 * Builds the list of clicks that completes whatever is still open on a practice screen, for the
 * monkey to replay one step at a time. planAnswer finds which of the four forms the window is and
 * reads the correct answers from its rules object. For each row, box or cell not yet correct, it
 * queues the clicks that enter that answer, then a pause and a click on the screen's judge button.
 * Steps name controls by object name rather than holding widgets, so the player looks each one up
 * when its turn comes.
 */
#include "AnswerPlan.h"

#include "coefficient/CoefficientForm.h"
#include "formula/FormulaForm.h"
#include "mole/MoleForm.h"
#include "practice/PracticeScreen.h"
#include "reaction/ReactionForm.h"

namespace monkey {

namespace {

constexpr int clearAllKey = 11;
constexpr int pointKey = 10;
const QString transferButton = QStringLiteral("Command8");

// Grouped controls are named by group and 1-based index joined by an underscore, such as
// "Image2_3".
QString member(const char* group, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(index);
}

void click(std::deque<PlanStep>& plan, const QString& name) {
    plan.push_back({PlanStep::Kind::Click, name});
}

// A number typed on the calculator from a cleared entry, then transferred.
void typeAndTransfer(std::deque<PlanStep>& plan, const QString& number) {
    // Clearing first keeps leftover digits in the entry from joining the typed number.
    click(plan, member("command6", clearAllKey));
    for (QChar c : number)
        click(plan, member("command6", c == u'.' ? pointKey : c.digitValue()));
    click(plan, transferButton);
}

void planFormula(const formula::FormulaForm& form, std::deque<PlanStep>& plan) {
    const formula::FormulaPractice& p = form.rules();
    for (int r = 1; r <= formula::FormulaPractice::rowCount; ++r) {
        const formula::FormulaRow& row = p.row(r);
        // Rows already correct are left as they are; the others are selected, emptied and entered
        // again.
        if (row.state == formula::RowState::Correct)
            continue;
        click(plan, member("Image4", r));
        click(plan, QStringLiteral("Command2")); // 全式削除
        // correctCode holds two-digit codes back to back, and each pair read as a number is the
        // Image2 index to click: "0312" clicks Image2_3, then Image2_12. An odd last character is
        // skipped.
        for (int i = 0; i + 1 < row.correctCode.size(); i += 2)
            click(plan, member("Image2", row.correctCode.mid(i, 2).toInt()));
    }
}

void planCoefficient(const coefficient::CoefficientForm& form, std::deque<PlanStep>& plan) {
    const coefficient::CoefficientPractice& p = form.rules();
    for (int j = 1; j <= p.boxCount(); ++j) {
        if (p.box(j).correct())
            continue;
        click(plan, member("Image2", j));
        // Box j takes the j-th correct coefficient, and that value is also the index of the Image4
        // control clicked for it.
        click(plan, member("Image4", p.problem().correct.at(static_cast<std::size_t>(j - 1))));
    }
}

void planMole(const mole::MoleForm& form, std::deque<PlanStep>& plan) {
    const mole::MolePractice& p = form.rules();
    for (int b = 1; b <= mole::boxCount; ++b) {
        // Given boxes are skipped along with correct ones, since the learner does not enter them.
        if (p.box(b).given() || p.box(b).correct())
            continue;
        click(plan, member("Image9", b));
        // rounded is indexed by the box number itself, not by b - 1 as in the coefficient plan.
        typeAndTransfer(plan, p.answers().rounded.at(static_cast<std::size_t>(b)));
    }
}

void planReaction(const reaction::ReactionForm& form, std::deque<PlanStep>& plan) {
    const reaction::ReactionPractice& p = form.rules();
    for (int c = 1; c <= reaction::ReactionPractice::cellCount; ++c) {
        // Cells the problem does not use are skipped, as well as given and correct ones.
        if (!p.cellUsed(c) || p.cell(c).given() || p.cell(c).correct())
            continue;
        click(plan, member("Image9", c));
        typeAndTransfer(plan, p.cell(c).answer.rounded);
    }
}

// Any other kind of window counts as finished, so planAnswer gives it no plan.
bool finished(const shell::FormWindow& window) {
    if (auto* f = qobject_cast<const formula::FormulaForm*>(&window))
        return f->rules().isComplete();
    if (auto* c = qobject_cast<const coefficient::CoefficientForm*>(&window))
        return c->rules().isComplete();
    if (auto* m = qobject_cast<const mole::MoleForm*>(&window))
        return m->rules().isComplete();
    if (auto* r = qobject_cast<const reaction::ReactionForm*>(&window))
        return r->rules().isComplete();
    return true;
}

} // namespace

std::deque<PlanStep> planAnswer(shell::FormWindow& window) {
    std::deque<PlanStep> plan;
    auto* screen = qobject_cast<practice::PracticeScreen*>(&window);
    // Not a practice screen, or nothing left to answer: the plan stays empty, and the caller takes
    // that as no plan.
    if (!screen || finished(window))
        return plan;
    if (auto* f = qobject_cast<formula::FormulaForm*>(&window))
        planFormula(*f, plan);
    else if (auto* c = qobject_cast<coefficient::CoefficientForm*>(&window))
        planCoefficient(*c, plan);
    else if (auto* m = qobject_cast<mole::MoleForm*>(&window))
        planMole(*m, plan);
    else if (auto* r = qobject_cast<reaction::ReactionForm*>(&window))
        planReaction(*r, plan);
    // The pause comes before judging; the player turns it into three seconds on the clock.
    plan.push_back({PlanStep::Kind::Pause, {}});
    click(plan, screen->info().shared.judge.objectName());
    return plan;
}

} // namespace monkey
