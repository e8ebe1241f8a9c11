#include "MaterialWriter.h"

#include "GifWriter.h"
#include "util/DataError.h"
#include "util/MaterialPath.h"
#include "util/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStringEncoder>

using util::materialPath;
using util::shownPath;

MaterialWriter::MaterialWriter(QString sourceRoot, QString outputRoot)
    : sourceRoot_(std::move(sourceRoot)), outputRoot_(std::move(outputRoot)) {}

namespace {
// The material is read by whoever runs the program, not only by whoever
// generated it, whatever the generating user's umask.
constexpr QFileDevice::Permissions fileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions folderMode =
    fileMode | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
} // namespace

// Makes the folders of relativePath below the output root, each readable by all.
bool MaterialWriter::makeFolders(const QString& relativePath) {
    QStringList parts = relativePath.split(u'\\', Qt::SkipEmptyParts);
    parts.removeLast();
    QString folder = outputRoot_;
    for (const QString& part : parts) {
        folder += u'/' + part;
        if (readyFolders_.contains(folder))
            continue;
        if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, folderMode))
            return false;
        readyFolders_.insert(folder);
    }
    return true;
}

void MaterialWriter::writeFile(const QString& relativePath, const QByteArray& bytes) {
    const QString path = materialPath(outputRoot_, relativePath);
    QFile file(path);
    // The mode is set after writing too: a file left by an earlier run keeps
    // its old mode when it is truncated and written again.
    bool written = makeFolders(relativePath) &&
                   file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size() && file.flush();
    file.close();
    written = written && file.error() == QFileDevice::NoError && file.setPermissions(fileMode);
    if (!written)
        fail(shownPath(relativePath), 0,
             QStringLiteral("出力先に書き込めません（%1）").arg(file.errorString()));
}

namespace {
// The picture at a scale: drawn by the same code in the same coordinates,
// with twice the pixels at scale 2, so text and lines are as sharp as the
// screen's own at that scale.
QImage drawPicture(QSize size, const std::function<void(QPainter&)>& paint, int scale) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    return image;
}
} // namespace

void MaterialWriter::picture(const QString& relativePath, QSize size,
                             const std::function<void(QPainter&)>& paint) {
    for (const int scale : {1, 2})
        writeGif(scale == 1 ? relativePath : util::atScale2(relativePath),
                 drawPicture(size, paint, scale), std::nullopt);
}

namespace {
// GIF transparency is on or off per pixel, so a half-covered edge pixel would
// keep its blend with black and show as a dark fringe over a coloured
// background. Every pixel becomes either the ink (the brightest colour drawn)
// or the transparent black.
QImage twoTone(QImage image) {
    QRgb ink = qRgb(0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) > qGray(ink))
                ink = line[x];
    }
    const int threshold = qGray(ink) / 2;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qGray(line[x]) > threshold ? ink : qRgb(0, 0, 0);
    }
    return image;
}
} // namespace

void MaterialWriter::keyedPicture(const QString& relativePath, QSize size,
                                  const std::function<void(QPainter&)>& paint) {
    for (const int scale : {1, 2})
        writeGif(scale == 1 ? relativePath : util::atScale2(relativePath),
                 twoTone(drawPicture(size, paint, scale)), qRgb(0, 0, 0));
}

void MaterialWriter::writeGif(const QString& relativePath, const QImage& image,
                              std::optional<QRgb> transparent) {
    QByteArray gif;
    const QString error = encodeGif(image, gif, transparent);
    if (!error.isEmpty())
        fail(shownPath(relativePath), 0, QStringLiteral("絵を作れません（%1）").arg(error));
    else
        writeFile(relativePath, gif);
}

void MaterialWriter::dataFile(const QString& relativePath, const QString& text) {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    QStringEncoder encoder("CP932", QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(crlf);
    // The sources' texts are checked for CP932 where they are read, so that
    // the fault names their line; this catches what slips past.
    if (!encoder.isValid() || encoder.hasError()) {
        fail(shownPath(relativePath), 0,
             QStringLiteral("データファイルの文字コード（CP932）で書けない文字があります"));
        return;
    }
    writeFile(relativePath, bytes);
}

namespace {
// The sources are a few kilobytes each; a larger file is not a source.
constexpr qint64 maxSourceBytes = 1 << 20;
} // namespace

std::optional<QString> MaterialWriter::source(const QString& name) {
    const util::FileBytes read =
        util::readRegularFile(QDir(sourceRoot_).filePath(name), maxSourceBytes);
    if (!read.problem.isEmpty()) {
        fail(name, 0, read.problem);
        return std::nullopt;
    }
    DecodedSource decoded = decodeSource(name, read.bytes);
    if (decoded.fault) {
        fail(*decoded.fault);
        return std::nullopt;
    }
    return decoded.text;
}

std::optional<SourceText> MaterialWriter::sourceLines(const QString& name) {
    const std::optional<QString> text = source(name);
    if (!text)
        return std::nullopt;
    return meaningfulLines(*text);
}

QStringList MaterialWriter::errors() const {
    QStringList texts;
    for (const Fault& f : faults_)
        texts << f.text();
    return texts;
}
