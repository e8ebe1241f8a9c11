#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

// A private copy of the shipped sources (material/*/*.txt) for a test to
// spoil. Lines are edited as bytes, so a test can put in what no editor
// should write. Edits name a line by its place among the lines that carry
// something, so they hold whatever the shipped sources say.
class SourceCopy {
public:
    SourceCopy();

    QString root() const { return dir_.path(); }
    QString path(const QString& file) const { return dir_.filePath(file); }

    QByteArray bytes(const QString& file) const;
    void setBytes(const QString& file, const QByteArray& bytes) const;

    // The line number of the k-th line (from 0) that is neither blank nor a
    // # comment.
    int meaningfulLine(const QString& file, int k) const;
    // The text of line n (from 1), and a new text for it.
    QByteArray line(const QString& file, int n) const;
    void setLine(const QString& file, int n, const QByteArray& text) const;
    // Appends a line; returns its number.
    int appendLine(const QString& file, const QByteArray& text) const;
    // The number of the file's last line.
    int lastLine(const QString& file) const;

private:
    QTemporaryDir dir_;
};

// Every file and folder below a folder, hidden ones included, with the
// bytes of each file: two snapshots are equal when nothing changed.
std::map<QString, QByteArray> snapshot(const QString& folder);
