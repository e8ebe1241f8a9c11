#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace util {

// The material's pictures are small GIFs, none wider or taller than a window.
// A header claiming more is broken or hostile: decoding it could take
// hundreds of megabytes and seconds, so such a picture counts as unreadable.
constexpr QSize maxPictureSize{2048, 2048};
// Far above any real picture's file, and a bound on what is read.
constexpr qint64 maxPictureBytes = 8 << 20;

// Why the bytes of a GIF cannot be shown whole, found by walking its blocks
// to the trailer without decoding them: "途中で切れています" when the file
// ends first (Qt would draw the part it has and say nothing), a reason when
// it is not a GIF or a block is not one; empty when the structure is whole.
QString gifStructureProblem(const QByteArray& bytes);

// Why the picture file at path (a native path) cannot be shown, judged from
// the file, its structure and its header without decoding it; empty when it
// can be read.
QString pictureProblem(const QString& path);

// A material picture, decoded.
struct Picture {
    QImage image;    // null when it cannot be shown
    QString problem; // why not, in Japanese; empty when image is good
};

Picture readPicture(const QString& path);

} // namespace util
