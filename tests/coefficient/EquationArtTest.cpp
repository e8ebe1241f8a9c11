// The equation picture's layout and drawing: a gap for each box before its
// formula, the right-hand side on a second line when one line is too wide,
// and nothing drawn where a box will lie.
#include "coefficient/EquationArt.h"

#include "coefficient/CoefficientGeometry.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <gtest/gtest.h>

using coefficient::EquationLayout;
using coefficient::layoutEquation;
using coefficient::paintEquation;
using Piece = EquationLayout::Piece;

namespace {

// twoLines states whether this equation is expected to put its right-hand side on a second line.
struct EquationCase {
    const char* name;
    QStringList left;
    QStringList right;
    bool twoLines;
};

const EquationCase equations[] = {
    {"Water", {"H2", "O2"}, {"H2O"}, false},
    {"GroupInAFormula", {"Al", "H2SO4"}, {"Al2(SO4)3", "H2"}, false},
    {"ThreeTermsEachSide", {"H2O2", "KI", "H2SO4"}, {"I2", "K2SO4", "H2O"}, true},
    {"LongRightHandSide", {"Cu", "HNO3"}, {"Cu(NO3)2", "H2O", "NO2"}, true},
};

// Lets gtest print a failing parameter by its name instead of its bytes.
void PrintTo(const EquationCase& c, std::ostream* os) {
    *os << c.name;
}

class EquationArtTest : public ::testing::TestWithParam<EquationCase> {};

TEST_P(EquationArtTest, EachBoxLiesInTheGapBeforeItsFormula) {
    const EquationCase& c = GetParam();
    const EquationLayout layout = layoutEquation(c.left, c.right);
    const QStringList formulas = c.left + c.right;
    // Formula pieces are gathered in order, and box j is paired with formula j. So the layout must
    // give one box per formula, left side first and then right.
    std::vector<const Piece*> shown;
    for (const Piece& piece : layout.pieces)
        if (piece.kind == Piece::Formula)
            shown.push_back(&piece);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(formulas.size()));
    ASSERT_EQ(layout.boxes.size(), shown.size());

    const QRect picture(QPoint(0, 0), layout.size);
    EXPECT_LE(layout.size.width(), coefficient::geometry::maxEquationWidth);
    for (std::size_t j = 0; j < layout.boxes.size(); ++j) {
        const QRect& box = layout.boxes[j];
        const Piece& formula = *shown[j];
        EXPECT_EQ(formula.text, formulas[static_cast<qsizetype>(j)]);
        EXPECT_EQ(box.size(), coefficient::geometry::boxSize) << j;
        EXPECT_TRUE(picture.contains(box)) << j;
        // On its formula's line, just before it.
        EXPECT_TRUE(formula.rect.contains(QPoint(formula.rect.left(), box.center().y()))) << j;
        EXPECT_LT(box.right(), formula.rect.left()) << j;
        for (const Piece& piece : layout.pieces)
            EXPECT_FALSE(box.intersects(piece.rect)) << j << " and " << piece.text.toStdString();
        // Comparing only with earlier boxes checks each pair of boxes once.
        for (std::size_t k = 0; k < j; ++k)
            EXPECT_FALSE(box.intersects(layout.boxes[k])) << j << " and " << k;
    }
    for (const Piece& piece : layout.pieces)
        EXPECT_TRUE(picture.contains(piece.rect)) << piece.text.toStdString();
}

TEST_P(EquationArtTest, TheRightHandSideWrapsLedByTheArrow) {
    const EquationCase& c = GetParam();
    const EquationLayout layout = layoutEquation(c.left, c.right);
    const auto arrow = std::find_if(layout.pieces.begin(), layout.pieces.end(),
                                    [](const Piece& p) { return p.kind == Piece::Arrow; });
    ASSERT_NE(arrow, layout.pieces.end());
    // The first piece's top stands for the top of the first line.
    const int firstLine = layout.pieces.front().rect.top();
    const QRect lastLeftBox = layout.boxes[static_cast<std::size_t>(c.left.size() - 1)];
    EXPECT_EQ(arrow->rect.top() > firstLine, c.twoLines);
    // Each line is as tall as the arrow piece, so the picture is one or two arrow heights tall.
    EXPECT_EQ(layout.size.height(), (c.twoLines ? 2 : 1) * arrow->rect.height());
    // Every piece after the arrow shares the arrow's line and starts at or after its right edge.
    for (auto piece = std::next(arrow); piece != layout.pieces.end(); ++piece) {
        EXPECT_EQ(piece->rect.top(), arrow->rect.top()) << piece->text.toStdString();
        EXPECT_GE(piece->rect.left(), arrow->rect.right()) << piece->text.toStdString();
    }
    // When the equation wraps, the arrow starts to the left of the last left-hand box because it
    // begins a new line. Otherwise it lies past that box.
    if (c.twoLines)
        EXPECT_LT(arrow->rect.left(),
                  lastLeftBox.left()); // the second line starts again at the left
    else
        EXPECT_GT(arrow->rect.left(), lastLeftBox.right());
}

// What the boxes will cover stays dark; every formula leaves ink.
TEST_P(EquationArtTest, TheDrawingLeavesTheGapsDark) {
    const EquationCase& c = GetParam();
    const EquationLayout layout = layoutEquation(c.left, c.right);
    // The picture starts black. A box area must stay below gray 40, and each piece must reach
    // above 200 somewhere.
    QImage image(layout.size, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        paintEquation(p, layout);
    }
    // Gives the brightest gray within the rectangle, edges included.
    auto brightest = [&image](const QRect& r) {
        int most = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                most = std::max(most, qGray(image.pixel(x, y)));
        return most;
    };
    for (std::size_t j = 0; j < layout.boxes.size(); ++j)
        EXPECT_LT(brightest(layout.boxes[j]), 40) << "box " << j + 1;
    for (const Piece& piece : layout.pieces)
        EXPECT_GT(brightest(piece.rect), 200) << piece.kind << " " << piece.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Equations, EquationArtTest, ::testing::ValuesIn(equations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
