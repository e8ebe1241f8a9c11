// Folders moved into place one by one, and put back when one cannot go.
#include "FolderSwap.h"

#include "SourceCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Two folders side by side: `from` holds new A and B, `to` holds old A and
// B, and a file of its own.
struct Sides {
    QTemporaryDir from;
    QTemporaryDir to;

    Sides() {
        for (const char* name : {"A", "B"}) {
            QDir(from.path()).mkdir(QString::fromLatin1(name));
            QDir(to.path()).mkdir(QString::fromLatin1(name));
            writeFile(from.filePath(QStringLiteral("%1/f").arg(QString::fromLatin1(name))), "new");
            writeFile(to.filePath(QStringLiteral("%1/f").arg(QString::fromLatin1(name))), "old");
        }
        writeFile(to.filePath(QStringLiteral("own")), "kept");
    }
    QByteArray at(const QTemporaryDir& side, const char* file) const {
        QFile f(side.filePath(QString::fromLatin1(file)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
};

TEST(FolderSwapTest, EveryFolderTakesThePlaceOfTheOldOneWhichEndsInFrom) {
    Sides s;
    QDir(s.from.path()).mkdir(QStringLiteral("C")); // no C in `to` yet
    EXPECT_EQ(swapFolders(s.from.path(), s.to.path(), {"A", "B", "C"}), QString());
    EXPECT_EQ(s.at(s.to, "A/f"), "new");
    EXPECT_EQ(s.at(s.to, "B/f"), "new");
    EXPECT_TRUE(QDir(s.to.filePath(QStringLiteral("C"))).exists());
    EXPECT_EQ(s.at(s.to, "own"), "kept");
    EXPECT_EQ(s.at(s.from, "A/f"), "old");
    EXPECT_EQ(s.at(s.from, "B/f"), "old");
}

TEST(FolderSwapTest, WhenOneFolderCannotGoThoseMovedBeforeArePutBack) {
    Sides s;
    const auto to = snapshot(s.to.path());
    const auto from = snapshot(s.from.path());
    // There is no new C, so A and B, already moved, must go back.
    const QString fault = swapFolders(s.from.path(), s.to.path(), {"A", "B", "C"});
    EXPECT_TRUE(fault.contains(u'C')) << fault.toStdString();
    EXPECT_TRUE(snapshot(s.to.path()) == to);
    EXPECT_TRUE(snapshot(s.from.path()) == from);
}

} // namespace
