// A GIF is walked block by block to its trailer before it is decoded, so a
// cut or broken file is named instead of being drawn in part.
#include "util/PictureFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using util::gifStructureProblem;
using util::readPicture;

namespace {

// A 2 × 1 GIF with a global colour table, a graphic control extension and
// one image of two data sub-blocks, as an encoder may split them.
QByteArray wholeGif() {
    QByteArray gif("GIF89a");
    gif += QByteArray("\x02\x00\x01\x00\x80\x00\x00", 7); // 2 × 1, two colours
    gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6);
    gif += QByteArray("\x21\xf9\x04\x00\x00\x00\x00\x00", 8); // graphic control
    gif += QByteArray("\x2c\x00\x00\x00\x00\x02\x00\x01\x00\x00", 10);
    gif += QByteArray("\x02\x01\x44\x01\x01\x00", 6); // code size 2, two sub-blocks
    gif += ';';
    return gif;
}

TEST(GifStructure, AWholeGifIsWholeAndDecodes) {
    EXPECT_EQ(gifStructureProblem(wholeGif()), QString());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("whole.gif"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wholeGif());
    f.close();
    const util::Picture picture = readPicture(path);
    EXPECT_TRUE(picture.problem.isEmpty()) << picture.problem.toStdString();
    EXPECT_EQ(picture.image.size(), QSize(2, 1));
}

// Every cut, from inside the signature to just before the trailer, is a cut.
TEST(GifStructure, EveryCutIsNamedACut) {
    const QByteArray gif = wholeGif();
    for (qsizetype n = 1; n < gif.size(); ++n)
        EXPECT_EQ(gifStructureProblem(gif.first(n)), QStringLiteral("ファイルが途中で切れています"))
            << "cut after " << n << " bytes";
}

TEST(GifStructure, WhatIsNotAGifIsNamedSo) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* problem;
    } cases[] = {
        {"text", "this is a line of text\r\n", "GIF 画像として読めません"},
        {"png", QByteArray("\x89PNG\r\n\x1a\n", 8), "GIF 画像として読めません"},
        {"oddVersion", "GIF88a" + wholeGif().mid(6), "GIF 画像として読めません"},
        {"unknownBlock", wholeGif().first(19) + QByteArray("\x7f", 1) + wholeGif().mid(19),
         "壊れて"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(gifStructureProblem(c.bytes).contains(QString::fromUtf8(c.problem)))
            << c.name << ": " << gifStructureProblem(c.bytes).toStdString();
}

} // namespace
