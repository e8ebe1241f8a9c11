// The reaction screen from the keyboard alone, from the menu through one question.
#include "reaction/ReactionForm.h"
#include "support/CalculatorKeys.h"
#include "util/MaterialPath.h"

#include <gtest/gtest.h>

namespace {

// All steps come from CalculatorKeysFixture; this test supplies only the reaction screen's parts.
class ReactionKeysTest : public CalculatorKeysFixture {};

TEST_F(ReactionKeysTest, OneQuestionFromTheMenuWithKeysAlone) {
    // Three steps down the menu reach this screen. The rules are read from the window, and the
    // frame pictures come from the 反応量\枠 folder.
    solveOneQuestion({
        .screen = shell::ScreenId::Reaction,
        .menuDowns = 3,
        .rules = [](shell::FormWindow* w) -> const calculator::CalculatorPractice& {
            // The cast assumes the loaded window is a ReactionForm.
            return static_cast<reaction::ReactionForm*>(w)->rules();
        },
        .frame =
            [this](int, const char* letter) {
                return util::materialPath(
                    state.basePath,
                    QStringLiteral("\\反応量\\枠\\%1.gif").arg(QLatin1String(letter)));
            },
    });
}

} // namespace
