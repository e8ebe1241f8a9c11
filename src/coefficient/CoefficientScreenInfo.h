#pragma once

#include "practice/PracticeLayout.h"

namespace coefficient {

// The coefficient screen's names and the places of the controls every
// practice screen shares: banner, judge, legend, score, 次, 終了, メニュー
// and its reference button 係数決定法.
const practice::PracticeScreenInfo& screenInfo();

} // namespace coefficient
