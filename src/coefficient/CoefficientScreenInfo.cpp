/*
 * Builds the coefficient screen's PracticeScreenInfo: its id, form name and caption, the named
 * rectangles of the controls every practice screen shares, a banner shown for 2 seconds, and the
 * reference button that leads to the CoefficientHowTo screen.
 */
#include "CoefficientScreenInfo.h"

namespace coefficient {

using practice::PracticeScreenInfo;
using shell::ScreenId;

const PracticeScreenInfo& screenInfo() {
    // This function-local static is built on the first call and returned by reference, so every
    // caller shares one object that lives until the program exits. The legend uses the same
    // rectangle as the judge button.
    static const PracticeScreenInfo info{
        .id = ScreenId::Coefficient,
        .formName = QStringLiteral("係数"),
        .caption = QStringLiteral("反応式の係数"),
        .shared =
            {
                .bannerBox = {.name = "Label7", .rect = {135, 206, 472, 46}},
                .bannerText = {.name = "Label8", .rect = {143, 219, 459, 31}},
                .bannerSeconds = 2,
                .judge = {.name = "command6", .rect = {538, 443, 115, 35}},
                .legend = {.name = "Image8", .rect = {538, 443, 115, 35}},
                .scorePanel = {.name = "Image5", .rect = {23, 432, 110, 60}},
                .scoreLabel = {.name = "Label6", .rect = {25, 459, 102, 26}},
                .next = {.name = "command7", .rect = {681, 443, 54, 35}},
                .quit = {.name = "Command1", .rect = {621, 6, 115, 35}},
                .menu = {.name = "Command2", .rect = {621, 52, 115, 35}},
            },
        .reference =
            {
                .place = {.name = "Command3", .rect = {160, 443, 115, 35}},
                .face = QStringLiteral("係数決定法"),
                .colors = {},
                .target = ScreenId::CoefficientHowTo,
            },
    };
    return info;
}

} // namespace coefficient
