#include "PictureFile.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QImageReader>

namespace util {

namespace {

const QString cutShort = QStringLiteral("ファイルが途中で切れています");

// Walks a GIF's blocks: header, screen descriptor, colour table, then
// extensions and images, each data run a chain of sub-blocks closed by an
// empty one, up to the trailer 0x3B.
class GifWalk {
public:
    explicit GifWalk(const QByteArray& bytes) : bytes_(bytes) {}

    QString problem() {
        // A signature cut short is a cut file; any other is not a GIF.
        const auto signature = bytes_.first(std::min<qsizetype>(6, bytes_.size()));
        if (!QByteArrayView("GIF87a").startsWith(signature) &&
            !QByteArrayView("GIF89a").startsWith(signature))
            return notGif();
        if (bytes_.size() < 6)
            return cutShort;
        pos_ = 6;
        if (!skip(7))
            return cutShort;
        const auto screenFlags = static_cast<unsigned char>(bytes_[10]);
        if ((screenFlags & 0x80) && !skip(colourTableBytes(screenFlags)))
            return cutShort;
        while (true) {
            if (pos_ >= bytes_.size())
                return cutShort;
            const auto block = static_cast<unsigned char>(bytes_[pos_++]);
            if (block == 0x3B)
                return {};
            if (block == 0x21) { // extension: its label, then data sub-blocks
                if (!skip(1) || !skipSubBlocks())
                    return cutShort;
            } else if (block == 0x2C) { // image: descriptor, colour table, LZW data
                if (!skip(9))
                    return cutShort;
                const auto imageFlags = static_cast<unsigned char>(bytes_[pos_ - 1]);
                if ((imageFlags & 0x80) && !skip(colourTableBytes(imageFlags)))
                    return cutShort;
                if (!skip(1) || !skipSubBlocks())
                    return cutShort;
            } else {
                return QStringLiteral("GIF の中身が壊れていて読めません");
            }
        }
    }

private:
    static QString notGif() { return QStringLiteral("GIF 画像として読めません"); }
    static qsizetype colourTableBytes(unsigned char flags) { return 3 << ((flags & 7) + 1); }

    bool skip(qsizetype n) {
        if (bytes_.size() - pos_ < n)
            return false;
        pos_ += n;
        return true;
    }
    bool skipSubBlocks() {
        while (pos_ < bytes_.size()) {
            const auto size = static_cast<unsigned char>(bytes_[pos_++]);
            if (size == 0)
                return true;
            if (!skip(size))
                return false;
        }
        return false;
    }

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

// The file's bytes, or why they cannot be shown, judged without decoding.
struct Checked {
    QByteArray bytes;
    QString problem;
    QSize size;
};

Checked check(const QString& path) {
    FileBytes file = readRegularFile(path, maxPictureBytes);
    if (!file.problem.isEmpty())
        return {{}, file.problem, {}};
    if (file.bytes.isEmpty())
        return {{}, QStringLiteral("ファイルが空です"), {}};
    if (QString structure = gifStructureProblem(file.bytes); !structure.isEmpty())
        return {{}, structure, {}};
    QBuffer buffer(&file.bytes);
    QImageReader reader(&buffer, "gif");
    const QSize size = reader.size();
    if (!size.isValid())
        return {{}, QStringLiteral("GIF 画像として読めません"), {}};
    if (size.isEmpty())
        return {{},
                QStringLiteral("画像の大きさが %1×%2 です").arg(size.width()).arg(size.height()),
                {}};
    if (size.width() > maxPictureSize.width() || size.height() > maxPictureSize.height())
        return {{},
                QStringLiteral("画像の大きさ %1×%2 が大きすぎます（%3×%4 まで）")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(maxPictureSize.width())
                    .arg(maxPictureSize.height()),
                {}};
    return {std::move(file.bytes), {}, size};
}

} // namespace

QString gifStructureProblem(const QByteArray& bytes) {
    return GifWalk(bytes).problem();
}

QString pictureProblem(const QString& path) {
    return check(path).problem;
}

Picture readPicture(const QString& path) {
    Checked checked = check(path);
    if (!checked.problem.isEmpty())
        return {{}, checked.problem};
    // The size is checked above, before anything is decoded. (Qt's own
    // allocation limit is program-wide, so it is left at its default.)
    QBuffer buffer(&checked.bytes);
    QImageReader reader(&buffer, "gif");
    Picture picture;
    if (!reader.read(&picture.image))
        picture.problem =
            QStringLiteral("GIF 画像として読めません（%1）").arg(reader.errorString());
    return picture;
}

} // namespace util
