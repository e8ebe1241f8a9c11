/*
 * Turns executable folders and backslash-written material paths into native paths, and names the
 * double-size copy of a picture.
 */
#include "MaterialPath.h"

#include <QDir>

#include <algorithm>

namespace util {

QString basePathFrom(const QString& executableDir) {
    QString base = executableDir;
    // Only one separator is removed: "/opt/app/" gives "/opt/app".
    if (base.endsWith(u'\\') || base.endsWith(u'/'))
        base.chop(1);
    return base;
}

QString materialPath(const QString& basePath, const QString& relativePath) {
    QString rel = relativePath;
    rel.replace(u'\\', u'/');
    return QDir::toNativeSeparators(basePath + rel);
}

QString atScale2(const QString& picturePath) {
    const qsizetype dot = picturePath.lastIndexOf(u'.');
    const qsizetype folder =
        std::max(picturePath.lastIndexOf(u'/'), picturePath.lastIndexOf(u'\\'));
    // With no dot after the last separator, as in "readme" or ".gif", "@2x" goes at the end.
    // "m(1).gif" has its dot at 4, so it becomes "m(1)@2x.gif".
    if (dot <= folder + 1)
        return picturePath + QStringLiteral("@2x");
    return picturePath.left(dot) + QStringLiteral("@2x") + picturePath.mid(dot);
}

} // namespace util
