#pragma once

#include "SourceText.h"

#include <QString>
#include <QStringList>

#include <vector>

// The four material folders, as they lie beside the executable.
QStringList materialFolders();

// What chemdrill-material does, for the build and for a teacher alike:
// makes the four material folders from the sources in sourceRoot in a
// hidden folder inside outputRoot, reads them back with the program's own
// readers, and only then moves them into outputRoot in place of those there.
// Returns the faults, ordered by file and line; when there
// is any, outputRoot is left as it was (a missing outputRoot is made, and
// taken away again on a fault).
std::vector<Fault> makeMaterial(const QString& sourceRoot, const QString& outputRoot);
