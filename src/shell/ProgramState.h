#pragma once

#include "util/RecentMemory.h"

#include <QString>

namespace shell {

// The program-wide variables (module 変数宣言): they live from start to end
// of the run and are untouched when screens load and unload.
struct ProgramState {
    // Folder of the executable without a trailing separator; all material
    // paths are basePath + "\…".
    QString basePath;
    // Compound selected on the formula screen when the ion table was opened.
    QString ionTableSubstance;

    // The recent-question memories of each practice screen, so that a visit
    // does not begin with what the last one asked: highest number, list
    // capacity, and how many of the latest stay blocked.
    struct Formula {
        util::RecentMemory questions{300, 150, 101}; // ion pairs asked
    } formula;
    struct Coefficient {
        util::RecentMemory questions{100, 50, 33}; // problems asked
    } coefficient;
    struct Mole {
        util::RecentMemory questions{100, 50, 41};
        util::RecentMemory substances{30, 15, 11};
    } mole;
    struct Reaction {
        util::RecentMemory questions{100, 50, 20};
        util::RecentMemory reactions{30, 15, 11};
    } reaction;
};

} // namespace shell
