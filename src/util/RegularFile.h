#pragma once

#include <QByteArray>
#include <QString>

namespace util {

// The bytes of a file of the material, or why they cannot be had. Only a
// regular file is read: a FIFO would block the program, a device such as
// /dev/zero never ends, so anything else is refused before a byte is read,
// and so is a file larger than maxBytes (its size is known from the file
// system, so nothing is read first).
struct FileBytes {
    QByteArray bytes;
    QString problem; // in Japanese; empty when bytes holds the whole file
};

FileBytes readRegularFile(const QString& path, qint64 maxBytes);

} // namespace util
