// Only a regular file of a sane size is read; anything else is refused
// before a byte is read, so a FIFO or a device cannot hang the program.
#include "util/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using util::FileBytes;
using util::readRegularFile;

namespace {

// What to put at the path, and what reading it must say.
struct Case {
    const char* name;
    std::function<void(const QString& path)> make;
    const char* problem; // nullptr: read whole
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void unixSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof(address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd); // the socket file stays
}

const Case cases[] = {
    {"Regular", [](const QString& p) { write(p, "abc\r\n"); }, nullptr},
    {"EmptyIsRead", [](const QString& p) { write(p, {}); }, nullptr},
    {"AtTheLimit", [](const QString& p) { write(p, QByteArray(64, 'x')); }, nullptr},
    {"OverTheLimit", [](const QString& p) { write(p, QByteArray(65, 'x')); }, "大きすぎます"},
    {"Missing", [](const QString&) {}, "見つかりません"},
    {"MissingFolder", [](const QString&) {}, "見つかりません"},
    {"Directory", [](const QString& p) { QDir().mkpath(p); }, "フォルダ"},
    {"Fifo",
     [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0644), 0); },
     "通常のファイルではありません"},
    {"Device", [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); },
     "通常のファイルではありません"},
    {"Socket", unixSocket, "通常のファイルではありません"},
    {"LinkToRegular",
     [](const QString& p) {
         write(p + QStringLiteral(".real"), "abc\r\n");
         ASSERT_TRUE(QFile::link(p + QStringLiteral(".real"), p));
     },
     nullptr},
};

class RegularFileTest : public testing::TestWithParam<Case> {};

TEST_P(RegularFileTest, ReadsOnlyARegularFileUpToTheLimit) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    const QString path = std::string(c.name) == "MissingFolder"
                             ? dir.filePath(QStringLiteral("無い/ファイル.dat"))
                             : dir.filePath(QStringLiteral("ファイル.dat"));
    c.make(path);
    const FileBytes file = readRegularFile(path, 64);
    if (!c.problem) {
        EXPECT_TRUE(file.problem.isEmpty()) << file.problem.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.bytes, f.readAll());
    } else {
        EXPECT_TRUE(file.problem.contains(QString::fromUtf8(c.problem)))
            << file.problem.toStdString();
        EXPECT_TRUE(file.bytes.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegularFileTest, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that cannot be searched hides files that are there: they are not
// said to be missing. (Root reads everything, so there it cannot be shown.)
TEST(RegularFile, AFolderWithoutPermissionIsNotCalledMissing) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read any folder";
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("枠"));
    const QString path = dir.filePath(QStringLiteral("枠/w1.gif"));
    write(path, "GIF89a");
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("枠")), {}));
    const FileBytes file = readRegularFile(path, 64);
    QFile::setPermissions(dir.filePath(QStringLiteral("枠")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(file.problem.contains(QStringLiteral("権限"))) << file.problem.toStdString();
}

} // namespace
