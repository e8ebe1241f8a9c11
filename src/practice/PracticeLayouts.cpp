/*
 * Holds the fixed description of three practice screens. Each description is built once in a
 * function-local static and returned by reference, so it outlives the screens that keep references
 * to it. Each one gives the window's form name and caption, the control names and rectangles of
 * the shared elements, how long the banner stays, and the reference button with the screen it
 * opens.
 */
#include "PracticeLayout.h"

namespace practice {

using shell::ScreenId;

// One description per screen; names and places differ, behaviour does not.
const PracticeScreenInfo& coefficientScreen() {
    // On this screen the banner text sits inside its box, 8 px in from the left (143 − 135) and 13
    // px down (219 − 206). The legend's rectangle equals the judge button's because showMark swaps
    // one for the other in place. leadsTo keeps its default of Menu, so backToMenu unloads only
    // CoefficientHowTo and this screen.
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
    // The static is initialised on the first call only, and every later call returns the same
    // object.
    return info;
}

// The mole screen's reference button uses the same blue face and white text as the default メニュー
// colours. The judge button and the legend again share one rectangle.
const PracticeScreenInfo& moleScreen() {
    static const PracticeScreenInfo info{
        .id = ScreenId::Mole,
        .formName = QStringLiteral("モル"),
        .caption = QStringLiteral("モル量の計算"),
        .shared =
            {
                .bannerBox = {.name = "Label7", .rect = {68, 238, 472, 46}},
                .bannerText = {.name = "Label8", .rect = {76, 251, 459, 31}},
                .bannerSeconds = 2,
                .judge = {.name = "Command5", .rect = {491, 445, 115, 35}},
                .legend = {.name = "Image8", .rect = {491, 445, 115, 35}},
                .scorePanel = {.name = "Image6", .rect = {44, 434, 110, 60}},
                .scoreLabel = {.name = "Label6", .rect = {46, 461, 102, 26}},
                .next = {.name = "command7", .rect = {650, 445, 54, 35}},
                .quit = {.name = "Command1", .rect = {628, 11, 115, 35}},
                .menu = {.name = "Command2", .rect = {628, 57, 115, 35}},
            },
        .reference =
            {
                .place = {.name = "Command3", .rect = {192, 445, 115, 35}},
                .face = QStringLiteral("計算方法"),
                .colors = {QColor(0, 0, 170), Qt::white},
                .target = ScreenId::MoleHowTo,
            },
    };
    return info;
}

// This description differs from the mole screen only in its id, form name, caption, banner
// rectangles and reference target. Here the banner text is inset 8 px from the left and 13 px from
// the top of its box.
const PracticeScreenInfo& reactionScreen() {
    static const PracticeScreenInfo info{
        .id = ScreenId::Reaction,
        .formName = QStringLiteral("反応量"),
        .caption = QStringLiteral("化学反応の量"),
        .shared =
            {
                .bannerBox = {.name = "Label7", .rect = {66, 249, 472, 46}},
                .bannerText = {.name = "Label8", .rect = {74, 262, 459, 31}},
                .bannerSeconds = 2,
                .judge = {.name = "Command5", .rect = {491, 445, 115, 35}},
                .legend = {.name = "Image8", .rect = {491, 445, 115, 35}},
                .scorePanel = {.name = "Image6", .rect = {44, 434, 110, 60}},
                .scoreLabel = {.name = "Label6", .rect = {46, 461, 102, 26}},
                .next = {.name = "command7", .rect = {650, 445, 54, 35}},
                .quit = {.name = "Command1", .rect = {628, 11, 115, 35}},
                .menu = {.name = "Command2", .rect = {628, 57, 115, 35}},
            },
        .reference =
            {
                .place = {.name = "Command3", .rect = {192, 445, 115, 35}},
                .face = QStringLiteral("計算方法"),
                .colors = {QColor(0, 0, 170), Qt::white},
                .target = ScreenId::ReactionHowTo,
            },
    };
    return info;
}

} // namespace practice
