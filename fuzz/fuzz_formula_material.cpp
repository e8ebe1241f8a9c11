// The formula exercise's material loader over a whole folder: the input holds its
// data files in the order below, separated by lines "@@@" (a missing part
// leaves its file missing). Loading, and posing the rules over the program's
// memory of asked pairs as the screen does, either succeeds or ends in a
// DataError naming one of the files.

#include "FuzzSupport.h"
#include "formula/FormulaData.h"
#include "formula/FormulaPaths.h"
#include "formula/FormulaPractice.h"
#include "shell/ProgramState.h"
#include "util/Clock.h"
#include "util/RandomSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList files{formula::paths::elements(), formula::paths::cations(),
                            formula::paths::anions(), formula::paths::exclusions()};
    auto& material = fuzzsupport::ScratchMaterial::instance();
    material.writeAll(files, fuzzsupport::splitFiles(data, size, files.size()));
    fuzzsupport::loadExpectingOnlyDataErrors(files, [&] {
        shell::ProgramState state;
        util::ManualClock clock;
        util::MixingRandom random;
        formula::FormulaPractice rules(formula::FormulaData::load(material.basePath()),
                                       state.formula.questions, clock, random);
    });
    return 0;
}
