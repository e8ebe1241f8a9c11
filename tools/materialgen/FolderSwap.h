#pragma once

#include <QString>
#include <QStringList>

// Moves the named folders of `from` into `to`, each in place of the folder
// of that name there. Where the file system can, the two are exchanged in
// one step, so a program opening an exercise meanwhile reads the old folder
// or the new one, never part of either; elsewhere (NFS, for one) the old
// folder is first moved aside. The old folders end up in `from`. When one
// folder cannot be moved, those moved before it are put back and the reason
// is returned, in Japanese; an empty text means all were moved.
QString swapFolders(const QString& from, const QString& to, const QStringList& names);
