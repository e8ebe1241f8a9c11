/*
 * Gives a test its own copy of one generated material folder in a temporary directory, with files
 * named by material path through util::materialPath against either the copy or the build
 * directory. restore brings back the build's file after a test spoils it, and read and write
 * convert between QString and the CP932 bytes of the data files.
 */
#include "MaterialCopy.h"

#include "util/MaterialPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

MaterialCopy::MaterialCopy(const QString& folder) {
    // Every file under the build's folder, subfolders included, is copied to the same relative
    // place under folder in the temporary directory.
    const QDir from(QStringLiteral(CHEMDRILL_BUILD_DIR "/") + folder);
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = dir_.filePath(folder + u'/' + from.relativeFilePath(source));
        // QFile::copy creates no directories, so each target's parent path is made first.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

QString MaterialCopy::path(const QString& file) const {
    return util::materialPath(dir_.path(), file);
}

QString MaterialCopy::original(const QString& file) {
    return util::materialPath(QStringLiteral(CHEMDRILL_BUILD_DIR), file);
}

bool MaterialCopy::restore(const QString& file) const {
    const QString target = path(file);
    // QFile::copy does not overwrite, so whatever stands at the target, a directory or a file, is
    // removed before copying.
    QDir(target).removeRecursively(); // a directory put in its place
    QFile::remove(target);
    return QFile::copy(original(file), target);
}

QString MaterialCopy::read(const QString& file) const {
    QFile f(path(file));
    // An unopenable file reads as an empty string, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QStringDecoder("CP932").decode(f.readAll());
}

void MaterialCopy::write(const QString& file, const QString& text) const {
    QFile f(path(file));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // CRLF is first collapsed to LF, so text that already has CRLF does not end up with doubled
    // carriage returns.
    f.write(
        QStringEncoder("CP932").encode(QString(text)
                                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                           .replace(u'\n', QStringLiteral("\r\n"))));
}

void MaterialCopy::remove(const QString& file) const {
    QFile::remove(path(file));
}
