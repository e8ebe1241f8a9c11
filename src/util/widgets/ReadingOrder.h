#pragma once

#include <QRect>

#include <vector>

namespace widgets {

// The order in which a reader takes in rectangles laid out on a screen: the
// indexes of rects, top to bottom and left to right. Where the rectangles
// fall into bands one above the other, each band is read whole before the
// next; where they stand in columns side by side, each column is read whole
// before the one to its right; and so on inside each band or column.
// Neighbours that touch or overlap by a few pixels, as the screens' grids
// do, count as apart. Where both cuts are possible only by that allowance,
// the one with less overlap wins (the two halves of the formula table are
// read one after the other, the palette row by row).
std::vector<int> readingOrder(const std::vector<QRect>& rects);

} // namespace widgets
