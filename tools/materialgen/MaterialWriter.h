#pragma once

#include "SourceText.h"

#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// Writes the generated material into the output root, under the same
// backslash paths the program reads ("\化学式\画像\g(1).gif"), creating
// folders as needed. Files and folders are readable by every user (0644 and
// 0755): the program may run under another account than the one that built
// it. Faults are collected, not thrown, so one run reports all of them.
class MaterialWriter {
public:
    MaterialWriter(QString sourceRoot, QString outputRoot);

    // A picture of the given size drawn by `paint`, written twice: at scale 1,
    // and at scale 2 beside it ("m(1)@2x.gif") for screens of that scale.
    void picture(const QString& relativePath, QSize size,
                 const std::function<void(QPainter&)>& paint);
    // The same, drawn on black, reduced to its ink and a transparent black
    // (no half-transparent edges): for pictures that lie over coloured fills,
    // such as glyphs over a marked answer row.
    void keyedPicture(const QString& relativePath, QSize size,
                      const std::function<void(QPainter&)>& paint);
    // A data file, encoded as CP932 with CR LF line ends.
    void dataFile(const QString& relativePath, const QString& text);
    // A source file of the source root ("coefficient/problems.txt") as
    // text; nothing, with the fault recorded, when it is not a readable
    // UTF-8 file.
    std::optional<QString> source(const QString& name);
    // Its lines that carry something, numbered.
    std::optional<SourceText> sourceLines(const QString& name);

    // A fault at a line of a source (0: the file as a whole).
    void fail(const QString& file, int line, const QString& what) {
        faults_.push_back({file, line, what});
    }
    void fail(const Fault& fault) { faults_.push_back(fault); }
    const std::vector<Fault>& faults() const { return faults_; }
    // Each fault as one line of text.
    QStringList errors() const;

private:
    bool makeFolders(const QString& relativePath);
    void writeFile(const QString& relativePath, const QByteArray& bytes);
    void writeGif(const QString& relativePath, const QImage& image,
                  std::optional<QRgb> transparent);

    QString sourceRoot_;
    QString outputRoot_;
    std::vector<Fault> faults_;
    QSet<QString> readyFolders_; // made and opened to all in this run
};
