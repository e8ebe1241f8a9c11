// Reading order over the layouts the screens have, each written out here by
// hand from the screens' places.
#include "util/widgets/ReadingOrder.h"

#include <gtest/gtest.h>
#include <vector>

using widgets::readingOrder;

namespace {

struct OrderCase {
    const char* name;
    std::vector<QRect> rects;
    std::vector<int> order;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

// A grid of w × h boxes, stepX and stepY apart, row by row from (x, y).
std::vector<QRect> grid(int columns, int rows, int x, int y, int w, int h, int stepX, int stepY) {
    std::vector<QRect> rects;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            rects.emplace_back(x + stepX * c, y + stepY * r, w, h);
    return rects;
}

std::vector<int> upTo(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(i);
    return v;
}

const OrderCase cases[] = {
    {"nothing", {}, {}},
    {"one", {{10, 10, 5, 5}}, {0}},
    // The formula palette: 2 × 13 entries, neighbours sharing their border.
    {"palette_row_by_row", grid(13, 2, 21, 21, 46, 41, 45, 40), upTo(26)},
    // The two halves of the formula table overlap by a pixel, rows by two
    // or three: each half is read top to bottom before the other.
    {"table_halves_one_after_the_other",
     {{21, 143, 356, 58},
      {21, 199, 356, 58},
      {21, 255, 356, 58},
      {21, 309, 356, 58},
      {21, 367, 356, 58},
      {376, 143, 356, 58},
      {376, 198, 356, 58},
      {376, 254, 356, 58},
      {376, 310, 356, 58},
      {376, 367, 356, 58}},
     upTo(10)},
    // The mole sheet: the power box sits right of box 2 and a little higher.
    {"power_box_after_its_mantissa",
     {{241, 110, 95, 58},
      {401, 177, 56, 35},
      {241, 194, 95, 58},
      {241, 278, 95, 58},
      {241, 362, 95, 58}},
     {0, 2, 1, 3, 4}},
    // The calculator's keys, some a pixel lower than their row.
    {"keypad_row_by_row",
     {{24, 75, 23, 26},
      {50, 76, 23, 26},
      {75, 76, 23, 26},
      {100, 76, 23, 26},
      {24, 115, 23, 26},
      {50, 116, 23, 26},
      {75, 116, 23, 26},
      {100, 116, 23, 26}},
     upTo(8)},
    // A tall block beside two stacked ones: the block first, then the stack.
    {"column_beside_a_stack",
     {{596, 172, 99, 186}, {241, 110, 216, 310}, {590, 386, 115, 35}},
     {1, 0, 2}},
    // Buttons in one row, out of order in the list.
    {"a_row_left_to_right",
     {{491, 445, 115, 35}, {192, 445, 115, 35}, {650, 445, 54, 35}, {343, 445, 115, 35}},
     {1, 3, 0, 2}},
    // Two controls in one place (原子数表示 and 原子数消去): as listed.
    {"one_place_as_listed", {{286, 443, 115, 35}, {286, 443, 115, 35}}, {0, 1}},
};

class ReadingOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrderTest, TopToBottomLeftToRightBlockByBlock) {
    EXPECT_EQ(readingOrder(GetParam().rects), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReadingOrderTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
