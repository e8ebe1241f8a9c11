#pragma once

#include "ReactionPractice.h"
#include "util/widgets/Place.h"

#include <QRect>
#include <QSize>

// Where the reaction screen 反応量 puts its own controls, in pixels of its
// 751 × 501 client area. The screen places its controls with these and the
// generator draws the table, name and frame pictures with them, so a picture
// and the controls over it cannot drift apart. The cells are counted as the
// rules count them.
namespace reaction::geometry {

using widgets::Place;

constexpr Place atomicWeights{.name = "Image2", .rect = {12, 11, 607, 35}};
constexpr Place heading{.name = "Image5", .rect = {12, 57, 556, 33}};
constexpr Place questionNumber{.name = "Label3", .rect = {38, 65, 37, 23}};
constexpr Place equation{.name = "Image10", .rect = {17, 106, 479, 35}};
constexpr Place table{.name = "Image4", .rect = {17, 157, 542, 259}};
// The message banner, over the middle of the table.
constexpr Place bannerBox{.name = "Label7", .rect = {66, 249, 472, 46}};
constexpr Place bannerText{.name = "Label8", .rect = {74, 262, 459, 31}};

constexpr QSize nameSize(113, 43);  // Image11 and the b(N) pictures
constexpr QSize frameSize(111, 71); // Image9 and the frame pictures
constexpr QSize labelSize(88, 36);  // Label2
constexpr int columnStep = 112;     // neighbouring columns share a rule
constexpr int rowStep = 72;

// Column i's substance picture (Image11_i), 1..4, in the table's 物質 row.
constexpr Place name(int column) {
    return {.name = "Image11",
            .rect = QRect(QPoint(110 + columnStep * (column - 1), 157), nameSize),
            .index = column};
}
// Cell c's frame (Image9_c), 1..12.
constexpr Place frame(int cell) {
    return {.name = "Image9",
            .rect = QRect(QPoint(111 + columnStep * (ReactionPractice::columnOf(cell) - 1),
                                 200 + rowStep * (ReactionPractice::rowOf(cell) - 1)),
                          frameSize),
            .index = cell};
}
// Cell c's text (Label2_c): centred across its frame, at the row's own top,
// which sits a little lower in each row than the frames (column 4 of row 1
// lower still).
constexpr int labelTop[ReactionPractice::rowCount] = {220, 293, 366};
constexpr int labelTopColumn4Row1 = 222;
constexpr Place label(int cell) {
    const QRect f = frame(cell).rect;
    const int row = ReactionPractice::rowOf(cell);
    const int top =
        ReactionPractice::columnOf(cell) == 4 && row == 1 ? labelTopColumn4Row1 : labelTop[row - 1];
    return {.name = "Label2",
            .rect =
                QRect(QPoint(f.left() + (f.width() - labelSize.width() + 1) / 2, top), labelSize),
            .index = cell};
}

// The table picture's rules, in its own coordinates (Image4 at table's
// corner). Vertical: k = 0 right of the row heads, k = 1..4 right of column k.
constexpr int columnRule(int k) {
    return name(1).rect.left() - table.rect.left() + columnStep * k;
}
// Horizontal: k = 0 below the 物質 row, k = 1..3 below row k.
constexpr int rowRule(int k) {
    return frame(1).rect.top() - 1 - table.rect.top() + rowStep * k;
}

} // namespace reaction::geometry
