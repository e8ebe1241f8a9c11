#pragma once

#include "reaction/ReactionData.h"

#include <QString>

// The reaction screen's material as the build generated it, beside the test
// executables.
namespace reactionTest {

inline QString materialDir() {
    return QStringLiteral(CHEMDRILL_BUILD_DIR);
}

inline const reaction::ReactionData& material() {
    static const reaction::ReactionData data = reaction::ReactionData::load(materialDir());
    return data;
}

} // namespace reactionTest
