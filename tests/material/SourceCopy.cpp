/*
 * Copies every .txt file below the source tree's material folder into a fresh temporary directory
 * at construction, keeping each file's relative path, so tests can edit the copy freely. Whole
 * files are then read and written as raw bytes. The line helpers split a file on '\n', change the
 * list and write it back through setBytes. snapshot walks any folder and maps each relative path
 * to its bytes, or to a marker text.
 */
#include "SourceCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// The empty piece that split leaves after a final newline is dropped, so "a\nb\n" gives two lines,
// as does "a\nb".
QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (bytes.endsWith('\n'))
        lines.removeLast();
    return lines;
}

// Always adds a final newline, so a file rewritten by setLine or appendLine ends in '\n' even when
// the copied file did not.
QByteArray joined(const QList<QByteArray>& lines) {
    return lines.join('\n') + '\n';
}

} // namespace

// The walk is recursive. Each target's parent folder is made first, because QFile::copy does not
// create missing directories.
SourceCopy::SourceCopy() {
    const QDir from(QStringLiteral(CHEMDRILL_SOURCE_DIR "/material"));
    QDirIterator it(from.path(), {QStringLiteral("*.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = dir_.filePath(from.relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

QByteArray SourceCopy::bytes(const QString& file) const {
    QFile f(path(file));
    // A file that is missing or cannot be opened reads as empty bytes, which the line helpers then
    // treat as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SourceCopy::setBytes(const QString& file, const QByteArray& bytes) const {
    QFile f(path(file));
    // Truncate makes shorter bytes replace the old content entirely. If the open fails, nothing is
    // written and no error is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// k is counted down only on lines that are neither blank nor # comments. For lines "# c", "", "x",
// "y" and k = 1, "x" takes k to 0 and "y" matches, so the result is 4. The result is 0 when there
// are fewer than k + 1 such lines.
int SourceCopy::meaningfulLine(const QString& file, int k) const {
    const QList<QByteArray> lines = linesOf(bytes(file));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray text = lines[i].trimmed();
        if (!text.isEmpty() && !text.startsWith('#') && k-- == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QByteArray SourceCopy::line(const QString& file, int n) const {
    // value() returns empty bytes for an n outside 1..size, including 0 and negative n.
    return linesOf(bytes(file)).value(n - 1);
}

void SourceCopy::setLine(const QString& file, int n, const QByteArray& text) const {
    QList<QByteArray> lines = linesOf(bytes(file));
    // An out-of-range n changes no line, but the file is still rewritten, which can add a final
    // newline.
    if (n >= 1 && n <= lines.size())
        lines[n - 1] = text;
    setBytes(file, joined(lines));
}

int SourceCopy::appendLine(const QString& file, const QByteArray& text) const {
    QList<QByteArray> lines = linesOf(bytes(file));
    lines << text;
    setBytes(file, joined(lines));
    // The new size is the appended line's 1-based number.
    return static_cast<int>(lines.size());
}

int SourceCopy::lastLine(const QString& file) const {
    return static_cast<int>(linesOf(bytes(file)).size());
}

std::map<QString, QByteArray> snapshot(const QString& folder) {
    std::map<QString, QByteArray> entries;
    // Folders map to "(folder)" and files that cannot be opened map to "(unreadable)", so a change
    // of kind or readability also changes the snapshot. std::map keeps the keys sorted, so the
    // walk order does not matter when two snapshots are compared.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QByteArray content;
        if (QFileInfo(path).isFile()) {
            QFile f(path);
            content = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("(unreadable)");
        } else {
            content = QByteArrayLiteral("(folder)");
        }
        entries[QDir(folder).relativeFilePath(path)] = content;
    }
    return entries;
}
