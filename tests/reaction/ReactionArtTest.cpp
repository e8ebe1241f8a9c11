// The reaction pictures drawn by code, against the controls laid over them.
#include "reaction/ReactionArt.h"

#include "reaction/ReactionGeometry.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace geometry = reaction::geometry;
using reaction::ReactionPractice;

namespace {

QImage tablePicture(int n) {
    QImage image(geometry::table.rect.size(), QImage::Format_RGB32);
    QPainter p(&image);
    reaction::paintTablePicture(p, n);
    return image;
}

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 40;
}

// Each cell's frame covers the table's black between its rules: nothing of
// the table shows under it, and the rules run just outside it on all sides.
TEST(ReactionArt, EveryCellFrameLiesBetweenTheTablesRules) {
    for (int n = 1; n <= ReactionPractice::columnCount; ++n) {
        const QImage table = tablePicture(n);
        for (int c = 1; c <= ReactionPractice::cellIndex(n, ReactionPractice::rowCount); ++c) {
            SCOPED_TRACE("table of " + std::to_string(n) + ", cell " + std::to_string(c));
            const QRect f = geometry::frame(c).rect.translated(-geometry::table.rect.topLeft());
            int ink = 0;
            for (int y = f.top(); y <= f.bottom(); ++y)
                for (int x = f.left(); x <= f.right(); ++x)
                    ink += !dark(table, x, y);
            EXPECT_EQ(ink, 0);
            const QPoint mid = f.center();
            EXPECT_FALSE(dark(table, f.left() - 1, mid.y()));
            EXPECT_FALSE(dark(table, f.right() + 1, mid.y()));
            EXPECT_FALSE(dark(table, mid.x(), f.top() - 1));
            EXPECT_FALSE(dark(table, mid.x(), f.bottom() + 1));
        }
    }
}

} // namespace
