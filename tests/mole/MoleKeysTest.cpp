// The mole screen from the keyboard alone, from the menu through one question.
#include "mole/MoleForm.h"
#include "support/CalculatorKeys.h"
#include "util/MaterialPath.h"

#include <gtest/gtest.h>

namespace {

class MoleKeysTest : public CalculatorKeysFixture {};

TEST_F(MoleKeysTest, OneQuestionFromTheMenuWithKeysAlone) {
    solveOneQuestion({
        .screen = shell::ScreenId::Mole,
        .menuDowns = 2,
        .rules = [](shell::FormWindow* w) -> const calculator::CalculatorPractice& {
            // The window is cast to MoleForm to reach its practice rules.
            return static_cast<mole::MoleForm*>(w)->rules();
        },
        .frame =
            [this](int b, const char* letter) {
                // The frame picture path is the state letter followed by 2 for the power box 3 and
                // 1 for the others. For example, box 3 with "b" gives "\モル\枠\b2.gif", and box 1
                // with "g" gives "g1.gif".
                return util::materialPath(state.basePath, QStringLiteral("\\モル\\枠\\%1%2.gif")
                                                              .arg(QLatin1String(letter))
                                                              .arg(b == 3 ? 2 : 1));
            },
    });
}

} // namespace
