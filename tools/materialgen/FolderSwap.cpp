/*
 * Replaces named folders of `to` with those of `from` using Linux renameat2. For each name it
 * moves the new folder in when no old one exists, exchanges the two when the file system allows,
 * or otherwise moves the old folder aside to name.old in `from` before moving the new one in. Each
 * success is recorded as a Step, and on the first failure the recorded steps are undone newest
 * first to put the earlier folders back.
 */
#include "FolderSwap.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// A link counts as there even when it leads nowhere: it is what gets replaced.
bool present(const QString& path) {
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0;
}

// 0, or the errno of the failed call.
int renamed(const QString& from, const QString& to, unsigned flags = 0) {
    // errno is read right after the failing call, before anything else can change it.
    return ::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(),
                       flags) == 0
               ? 0
               : errno;
}

QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// How one folder went in, so that it can be taken out again.
enum class Move { Exchanged, Placed, PlacedAfterMovingAside };

struct Step {
    QString name;
    Move move;
};

// Reverses one recorded Step; errors here are ignored, since undo runs only on a failure path.
void undo(const Step& step, const QString& from, const QString& to) {
    const QString source = from + u'/' + step.name;
    const QString target = to + u'/' + step.name;
    switch (step.move) {
    case Move::Exchanged:
        // Exchanging again puts both folders back where they were.
        renamed(source, target, RENAME_EXCHANGE);
        break;
    case Move::Placed:
        renamed(target, source);
        break;
    case Move::PlacedAfterMovingAside:
        renamed(target, source);
        // The new folder leaves `to` first so the aside folder can return to the freed name.
        renamed(source + QStringLiteral(".old"), target);
        break;
    }
}

} // namespace

QString swapFolders(const QString& from, const QString& to, const QStringList& names) {
    std::vector<Step> done;
    QString fault;
    for (const QString& name : names) {
        const QString source = from + u'/' + name;
        const QString target = to + u'/' + name;
        // A missing new folder stops the whole swap before anything for this name is moved.
        if (!present(source)) {
            fault = QStringLiteral("新しい %1 がありません").arg(name);
            break;
        }
        if (!present(target)) {
            // RENAME_EXCHANGE needs both paths to exist, so a name with no old folder is moved
            // with a plain rename.
            if (const int error = renamed(source, target)) {
                fault = QStringLiteral("%1 を置けません（%2）").arg(target, reason(error));
                break;
            }
            done.push_back({name, Move::Placed});
            continue;
        }
        const int error = renamed(source, target, RENAME_EXCHANGE);
        if (error == 0) {
            done.push_back({name, Move::Exchanged});
            continue;
        }
        // These errors are taken to mean the file system lacks the exchange; any other error stops
        // the swap.
        if (error != EINVAL && error != ENOSYS && error != EOPNOTSUPP) {
            fault = QStringLiteral("%1 を置き換えられません（%2）").arg(target, reason(error));
            break;
        }
        // No exchange on this file system: the old folder goes aside first.
        const QString aside = source + QStringLiteral(".old");
        if (const int e = renamed(target, aside)) {
            fault = QStringLiteral("%1 を置き換えられません（%2）").arg(target, reason(e));
            break;
        }
        if (const int e = renamed(source, target)) {
            // The aside folder goes back before breaking; this name is not recorded, so undo
            // leaves it alone.
            renamed(aside, target);
            fault = QStringLiteral("%1 を置き換えられません（%2）").arg(target, reason(e));
            break;
        }
        done.push_back({name, Move::PlacedAfterMovingAside});
    }
    if (!fault.isEmpty())
        for (auto it = done.rbegin(); it != done.rend(); ++it)
            undo(*it, from, to);
    return fault;
}
