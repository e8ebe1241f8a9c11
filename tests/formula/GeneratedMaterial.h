#pragma once

#include "formula/FormulaData.h"

#include <QString>

// The formula material the build generated, for the tests that check the
// material itself and the screen over it.
namespace formulaTest {

// The generated material beside the test executables.
inline QString materialDir() {
    return QStringLiteral(CHEMDRILL_BUILD_DIR);
}

inline const formula::FormulaData& material() {
    static const formula::FormulaData data = formula::FormulaData::load(materialDir());
    return data;
}

} // namespace formulaTest
