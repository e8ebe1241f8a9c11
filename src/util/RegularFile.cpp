#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace util {

namespace {

QString openProblem(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("ファイルが見つかりません");
    case ENXIO: // a socket, which cannot be opened as a file
        return QStringLiteral("通常のファイルではありません");
    case EACCES:
    case EPERM:
        // A folder on the way may be the one that cannot be read, so the
        // file is not said to be missing.
        return QStringLiteral("ファイルを読む権限がありません");
    default:
        return QStringLiteral("ファイルを開けません（%1）")
            .arg(QString::fromLocal8Bit(strerror(error)));
    }
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

FileBytes readRegularFile(const QString& path, qint64 maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once instead of
    // waiting for a writer; fstat then tells what was opened.
    const Descriptor file{
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        return {{}, openProblem(errno)};
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return {{}, openProblem(errno)};
    if (S_ISDIR(info.st_mode))
        return {{}, QStringLiteral("ファイルではなくフォルダです")};
    if (!S_ISREG(info.st_mode))
        return {{}, QStringLiteral("通常のファイルではありません")};
    if (info.st_size > maxBytes)
        return {{},
                QStringLiteral("ファイルが大きすぎます（%1 バイト、%2 バイトまで）")
                    .arg(static_cast<qint64>(info.st_size))
                    .arg(maxBytes)};

    // Read to the end, but never past the limit, even if the file grows
    // while it is read.
    FileBytes result;
    result.bytes.resize(static_cast<qsizetype>(maxBytes) + 1);
    qsizetype got = 0;
    while (got < result.bytes.size()) {
        const ssize_t n = ::read(file.fd, result.bytes.data() + got,
                                 static_cast<size_t>(result.bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return {{},
                    QStringLiteral("ファイルを読めません（%1）")
                        .arg(QString::fromLocal8Bit(strerror(errno)))};
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes)
        return {{}, QStringLiteral("ファイルが大きすぎます（%1 バイトまで）").arg(maxBytes)};
    result.bytes.truncate(got);
    return result;
}

} // namespace util
