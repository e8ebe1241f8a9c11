// Material pictures on a display of scale 2: each has a file drawn at twice
// the size beside it, and the screens show that one, falling back to the
// picture at scale 1 where it is missing and leaving the box empty, with one
// line on stderr, where it is bad.
#include "support/MaterialCopy.h"
#include "support/ScreenFixture.h"
#include "util/MaterialPath.h"
#include "util/PictureFile.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/PictureButton.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using shell::ScreenId;
using widgets::ImageBox;

namespace {

// Before the test main makes the application: the scale holds for the
// whole process, whichever way the binary is started.
const bool scaledTwice = qputenv("QT_SCALE_FACTOR", "2");

TEST(AtScale2Test, NamesThePictureBesideIt) {
    const struct {
        const char* path;
        const char* sharp;
    } cases[] = {
        {"\\モル\\問題\\m(1).gif", "\\モル\\問題\\m(1)@2x.gif"},
        {"/usr/lib/chemdrill/係数/数字/w.gif", "/usr/lib/chemdrill/係数/数字/w@2x.gif"},
        {"/a.b/c", "/a.b/c@2x"},
        {"w", "w@2x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(util::atScale2(QString::fromUtf8(c.path)), QString::fromUtf8(c.sharp)) << c.path;
}

// Every picture the generator wrote has its twice-as-large twin, of exactly
// twice its size.
TEST(ScaleTwoMaterialTest, EveryPictureHasItsTwinAtTwiceTheSize) {
    int pictures = 0;
    for (const char* folder : {"化学式", "係数", "モル", "反応量"}) {
        QDirIterator it(QStringLiteral(CHEMDRILL_BUILD_DIR "/") + QString::fromUtf8(folder),
                        {QStringLiteral("*.gif")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QStringLiteral("@2x")))
                continue;
            ++pictures;
            const util::Picture one = util::readPicture(path);
            const util::Picture two = util::readPicture(util::atScale2(path));
            ASSERT_TRUE(two.problem.isEmpty())
                << path.toStdString() << ": " << two.problem.toStdString();
            EXPECT_EQ(two.image.size(), one.image.size() * 2) << path.toStdString();
        }
    }
    EXPECT_GT(pictures, 100);
}

class ScaleTwoScreenTest : public ScreenFixture {
protected:
    ImageBox* moleStrip() {
        navigator.show(ScreenId::Mole);
        settle();
        return control<ImageBox>(ScreenId::Mole, QStringLiteral("Image5")); // the question strip
    }
};

TEST_F(ScaleTwoScreenTest, ScreensShowThePictureDrawnAtTwiceTheSize) {
    ASSERT_TRUE(scaledTwice);
    ImageBox* strip = moleStrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->devicePixelRatioF(), 2);
    EXPECT_TRUE(strip->hasPicture());
    EXPECT_EQ(strip->pictureScale(), 2);
    // Laid out in the pixels of scale 1, as the picture beside it.
    EXPECT_EQ(strip->pictureSize(), util::readPicture(strip->picturePath()).image.size());
}

TEST_F(ScaleTwoScreenTest, WithoutItsTwinThePictureAtScaleOneIsShown) {
    MaterialCopy copy(QStringLiteral("モル"));
    for (int n = 1; n <= 20; ++n)
        QFile::remove(util::atScale2(copy.path(QStringLiteral("\\モル\\問題\\m(%1).gif").arg(n))));
    state.basePath = copy.base();
    ImageBox* strip = moleStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->hasPicture());
    EXPECT_EQ(strip->pictureScale(), 1);
}

TEST_F(ScaleTwoScreenTest, ABadTwinLeavesTheBoxEmptyWithOneLine) {
    MaterialCopy copy(QStringLiteral("モル"));
    for (int n = 1; n <= 20; ++n) {
        QFile twin(util::atScale2(copy.path(QStringLiteral("\\モル\\問題\\m(%1).gif").arg(n))));
        ASSERT_TRUE(twin.open(QIODevice::WriteOnly | QIODevice::Truncate));
        twin.write("GIF89a");
    }
    state.basePath = copy.base();
    testing::internal::CaptureStderr();
    ImageBox* strip = moleStrip();
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->hasPicture());
    const QString twin = util::atScale2(strip->picturePath());
    EXPECT_EQ(err.count(twin), 1) << err.toStdString();
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
