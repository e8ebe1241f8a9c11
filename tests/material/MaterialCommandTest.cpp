// chemdrill-material as a teacher runs it: its help, its usage, its exit
// codes, what it prints, and output that does not depend on the locale.
#include "MaterialTool.h"
#include "SourceCopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The tool is taken from the build folder, and the sources it is fed are the ones shipped in the
// source tree.
const QString program = QStringLiteral(CHEMDRILL_BUILD_DIR "/chemdrill-material");
const QString shippedSources = QStringLiteral(CHEMDRILL_SOURCE_DIR "/material");

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// LC_ALL and LANG are both set so the child sees only the chosen locale, which is C.UTF-8 unless a
// test picks another.
Outcome run(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // After 60 seconds without an end, the run gives the default Outcome: exit code −1 and no
    // output.
    if (!p.waitForFinished(60000))
        return {};
    // A crash or signal also counts as −1, so only a normal exit can match an expected code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The help goes whole to stdout with exit code 0 and nothing on stderr.
TEST(MaterialCommandTest, HelpIsInJapaneseAndEnglishWhateverTheLocale) {
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    for (const char* words :
         {"使い方: chemdrill-material 原稿フォルダ 出力フォルダ",
          "Usage:  chemdrill-material SOURCE_DIR OUTPUT_DIR", "化学式 係数 モル 反応量",
          "/usr/lib/chemdrill", "~/.local/lib/chemdrill", "share/chemdrill/material"})
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(words))) << words;
    // -h under three other locales must print exactly what --help printed under C.UTF-8.
    for (const char* locale : {"C", "ja_JP.UTF-8", "de_DE.UTF-8"})
        EXPECT_EQ(run({QStringLiteral("-h")}, QString::fromLatin1(locale)).out, help.out) << locale;
}

// No arguments, one argument, and three arguments must each end with code 2, the usage on stderr,
// and nothing on stdout.
TEST(MaterialCommandTest, WrongUsageEndsWithTwoAndTheUsage) {
    for (const QStringList& arguments :
         {QStringList(), QStringList{shippedSources}, QStringList{"a", "b", "c"}}) {
        const Outcome r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("SOURCE_DIR OUTPUT_DIR")));
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(MaterialCommandTest, FaultsGoToStderrOneALineAndEndWithOne) {
    SourceCopy sources;
    const QString file = QStringLiteral("coefficient/problems.txt");
    const int line = sources.meaningfulLine(file, 2);
    sources.setLine(file, line, "つり合わない式 | CH4 + O2 → CO2 + H2O | 1 1 1 2");
    QTemporaryDir out;
    const Outcome r = run({sources.root(), out.path()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    // The first fault line begins with the file and line number; the last line carries the tool's
    // closing message.
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << r.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("%1 %2 行目: ").arg(file).arg(line)))
        << lines[0].toStdString();
    EXPECT_TRUE(lines.last().contains(QStringLiteral("は変えていません")));
}

// Numbers are written the same under a locale that writes 35,5.
TEST(MaterialCommandTest, WritesTheBuildsMaterialUnderAnyLocaleAndSaysWhere) {
    // Under de_DE a decimal prints with a comma, so equal bytes show that the number writing
    // ignores the locale.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        QTemporaryDir out;
        const Outcome r = run({shippedSources, out.path()}, QString::fromLatin1(locale));
        EXPECT_EQ(r.exitCode, 0) << locale << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << locale << r.err.toStdString();
        // Stdout must name the folder that was written.
        EXPECT_TRUE(r.out.contains(out.path())) << r.out.toStdString();
        for (const QString& folder : materialFolders())
            EXPECT_TRUE(snapshot(out.path() + u'/' + folder) ==
                        snapshot(QStringLiteral(CHEMDRILL_BUILD_DIR "/") + folder))
                << locale << " " << folder.toStdString();
    }
}

// Ended by a signal at any moment, the command leaves every folder whole,
// old or new, and no hidden folder behind.
TEST(MaterialCommandTest, AnEndingSignalLeavesNoHalfWork) {
    // The delay before the end signal runs from immediately to 300 ms, so it falls at different
    // stages of the work.
    for (int delay : {0, 30, 60, 90, 120, 150, 200, 300}) {
        QTemporaryDir out;
        for (const QString& folder : materialFolders()) {
            // Each folder starts with one empty file named old, so a folder the tool never
            // replaced is easy to recognise.
            QDir().mkpath(out.filePath(folder));
            QFile old(out.filePath(folder + QStringLiteral("/old")));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        }
        QProcess p;
        p.start(program, {shippedSources, out.path()});
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(delay));
        p.terminate();
        ASSERT_TRUE(p.waitForFinished(60000));
        // Snapshot paths are relative to the output folder, so a leading dot means a hidden
        // working folder was left behind.
        for (const auto& [path, bytes] : snapshot(out.path()))
            EXPECT_FALSE(path.startsWith(u'.'))
                << delay << " ms: left behind " << path.toStdString();
        for (const QString& folder : materialFolders()) {
            const auto now = snapshot(out.filePath(folder));
            // A folder counts as old only if it holds just the file old; otherwise it must equal
            // the build's folder byte for byte.
            const bool old = now.size() == 1 && now.count(QStringLiteral("old")) == 1;
            EXPECT_TRUE(old || now == snapshot(QStringLiteral(CHEMDRILL_BUILD_DIR "/") + folder))
                << delay << " ms: " << folder.toStdString() << " is neither old nor new";
        }
    }
}

} // namespace
