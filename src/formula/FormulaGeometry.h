#pragma once

#include "FormulaPractice.h"
#include "util/widgets/Place.h"

#include <QRect>

// Where the formula screen 化学式 puts its controls, in pixels of its 751 × 501
// client area. The screen places its widgets with these, and the pictures of
// the palette and the answer table draw with them, so they cannot drift apart.
namespace formula::geometry {

using widgets::Place;

constexpr int rowsPerBlock = 5; // rows 1–5 form the left block of the table, 6–10 the right

// Glyph cells: 15 × 56, 14 px apart, so neighbours share one pixel column.
constexpr int cellWidth = 15;
constexpr int cellStep = 14;
constexpr int cellHeight = 56;

// Palette entries: 46 × 41 in two rows of 13, 45 px and 40 px apart, so
// neighbours share their border.
constexpr int paletteEntryWidth = 46;
constexpr int paletteEntryHeight = 41;
constexpr int paletteColumns = 13;
constexpr int paletteStepX = 45;
constexpr int paletteStepY = 40;

constexpr Place palette{.name = "Image1", .rect = {21, 21, 586, 81}};
constexpr Place answerTable{.name = "Image3", .rect = {21, 117, 711, 307}};
// 問 / 化合物 / 化学式 above the rows (drawn in the answer table's picture).
constexpr QRect answerHeader(21, 117, 711, 27);
constexpr Place deleteAll{.name = "Command2", .rect = {284, 445, 115, 35}}; // 全式削除
constexpr Place deleteOne{.name = "Command3", .rect = {410, 445, 115, 35}}; // 一字削除

// Where this screen puts what every practice screen has.
constexpr Place bannerBox{.name = "Label3", .rect = {152, 234, 472, 46}};
constexpr Place bannerText{.name = "Label4", .rect = {160, 247, 459, 31}};
constexpr Place judge{.name = "Command4", .rect = {536, 445, 115, 35}};
constexpr Place legend{.name = "Image6", .rect = {536, 445, 115, 35}};
constexpr Place scorePanel{.name = "Image5", .rect = {21, 434, 110, 60}};
constexpr Place scoreLabel{.name = "Label5", .rect = {23, 461, 102, 26}};
constexpr Place next{.name = "command7", .rect = {679, 445, 54, 35}};
constexpr Place quit{.name = "Command5", .rect = {618, 21, 115, 35}};
constexpr Place menu{.name = "command6", .rect = {618, 67, 115, 35}};
constexpr Place ionTable{.name = "Command1", .rect = {158, 445, 115, 35}}; // イオン表

constexpr bool rightBlock(int r) {
    return r > rowsPerBlock;
}
constexpr int rowInBlock(int r) {
    return (r - 1) % rowsPerBlock;
}
constexpr int rowTop(int r) {
    return 144 + 56 * rowInBlock(r);
}

// Palette entry n's rectangle, 1..26, relative to the palette's corner.
constexpr QRect paletteEntryRect(int n) {
    const int i = n - 1;
    return {paletteStepX * (i % paletteColumns), i < paletteColumns ? 0 : paletteStepY,
            paletteEntryWidth, paletteEntryHeight};
}
// Palette entry n (Image2_n), 1..26.
constexpr Place paletteEntry(int n) {
    return {.name = "Image2",
            .rect = paletteEntryRect(n).translated(palette.rect.topLeft()),
            .index = n};
}

// The click areas keep the slightly uneven tops of the original layout.
constexpr int rowAreaTops[FormulaPractice::rowCount] = {143, 199, 255, 309, 367,
                                                        143, 198, 254, 310, 367};
// Row r's click area (Image4_r), 1..10: 356 × 58, over everything else of the row.
constexpr Place rowArea(int r) {
    return {.name = "Image4",
            .rect = {rightBlock(r) ? 376 : 21, rowAreaTops[r - 1], 356, 58},
            .index = r};
}

// Row r's compound name (Label1_r).
constexpr Place nameLabel(int r) {
    return {.name = "Label1",
            .rect = {rightBlock(r) ? 404 : 49, 164 + 56 * rowInBlock(r), 161, 30},
            .index = r};
}

// Row r's rectangle behind its formula (Shape1_r).
constexpr Place rowRect(int r) {
    return {.name = "Shape1", .rect = {rightBlock(r) ? 566 : 211, rowTop(r), 166, 56}, .index = r};
}

// Row r's cells form the group Image<r+6>.
constexpr const char* cellGroups[FormulaPractice::rowCount] = {
    "Image7",  "Image8",  "Image9",  "Image10", "Image11",
    "Image12", "Image13", "Image14", "Image15", "Image16"};
// Cell c (1..11) of row r (Image<r+6>_c).
constexpr Place cell(int r, int c) {
    return {.name = cellGroups[r - 1],
            .rect = {(rightBlock(r) ? 571 : 216) + cellStep * (c - 1), rowTop(r), cellWidth,
                     cellHeight},
            .index = c};
}

// The question-number column of row r's block (①…⑩ are drawn there).
constexpr QRect numberColumn(int r) {
    return rightBlock(r) ? QRect(378, rowTop(r), 25, 56) : QRect(22, rowTop(r), 26, 56);
}

} // namespace formula::geometry
