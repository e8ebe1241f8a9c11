// chemdrill-material's work, from sources to folders in place: the shipped
// sources give the build's material byte for byte, an existing output is
// replaced whole, and every kind of faulty source is refused at its file and
// line with the output left as it was.
#include "MaterialTool.h"

#include "SourceCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The source files' paths relative to a source root, shared by the fault cases below.
const QString problems = QStringLiteral("coefficient/problems.txt");
const QString gases = QStringLiteral("mole/substances.txt");
const QString reactionSubstances = QStringLiteral("reaction/substances.txt");
const QString reactions = QStringLiteral("reaction/reactions.txt");
const QString glyphs = QStringLiteral("formula/glyphs.txt");
const QString cations = QStringLiteral("formula/cations.txt");
const QString exclusions = QStringLiteral("formula/exclusions.txt");

// The folder of the same name in the material the build generated.
QString built(const QString& folder) {
    return QStringLiteral(CHEMDRILL_BUILD_DIR "/") + folder;
}

// Makes the parent folders first, since some paths lie several folders deep.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An output folder as a teacher's install has it: the program, an older
// material with a file the new one lacks, and something of the teacher's.
void fillWithAnOlderInstall(const QString& root) {
    writeFile(root + QStringLiteral("/chemdrill"), "the program");
    // These two sit inside material folders and must be replaced. chemdrill and notes lie outside
    // them and must be kept.
    writeFile(root + QStringLiteral("/化学式/データ/元素.dat"), "older");
    writeFile(root + QStringLiteral("/化学式/古い.gif"), "left from an older material");
    writeFile(root + QStringLiteral("/係数/問題.dat"), "older");
    writeFile(root + QStringLiteral("/notes/memo.txt"), "the teacher's");
}

// Fault texts one per line, for failure messages.
QString faultList(const std::vector<Fault>& faults) {
    QStringList texts;
    for (const Fault& f : faults)
        texts << f.text();
    return texts.join(u'\n');
}

// The tool's output is compared with the build's material folder by folder.
TEST(MaterialToolTest, ShippedSourcesGiveTheBuildsMaterialByteForByte) {
    QTemporaryDir out;
    const std::vector<Fault> faults =
        makeMaterial(QStringLiteral(CHEMDRILL_SOURCE_DIR "/material"), out.path());
    ASSERT_TRUE(faults.empty()) << faultList(faults).toStdString();
    // The four folders and nothing else: no hidden folder is left behind.
    QStringList entries =
        QDir(out.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Both lists are sorted so the comparison does not depend on the order materialFolders gives.
    QStringList folders = materialFolders();
    entries.sort();
    folders.sort();
    EXPECT_EQ(entries, folders);
    for (const QString& folder : materialFolders()) {
        const auto made = snapshot(out.path() + u'/' + folder);
        // More than five files are required, so two empty snapshots cannot pass as equal.
        EXPECT_GT(made.size(), 5u) << folder.toStdString();
        EXPECT_TRUE(made == snapshot(built(folder))) << folder.toStdString();
    }
}

// As Windows' Notepad saves them: CR LF line ends and a byte-order mark.
TEST(MaterialToolTest, SourcesSavedOnWindowsGiveTheSameMaterial) {
    // Each listed source is rewritten in the copy before the tool runs.
    SourceCopy sources;
    for (const QString& file : {problems, gases, reactionSubstances, reactions, glyphs, cations,
                                QStringLiteral("formula/anions.txt"), exclusions}) {
        QByteArray bytes = sources.bytes(file);
        ASSERT_FALSE(bytes.isEmpty()) << file.toStdString();
        // Every LF becomes CR LF, and EF BB BF, the UTF-8 byte-order mark, is put in front.
        bytes.replace("\n", "\r\n");
        sources.setBytes(file, "\xEF\xBB\xBF" + bytes);
    }
    QTemporaryDir out;
    const std::vector<Fault> faults = makeMaterial(sources.root(), out.path());
    ASSERT_TRUE(faults.empty()) << faultList(faults).toStdString();
    for (const QString& folder : materialFolders())
        EXPECT_TRUE(snapshot(out.path() + u'/' + folder) == snapshot(built(folder)))
            << folder.toStdString();
}

// The output starts as an older install, and the test checks that the tool replaces the material
// folders and keeps everything else.
TEST(MaterialToolTest, AnExistingOutputIsReplacedWholeAndTheRestKept) {
    QTemporaryDir out;
    fillWithAnOlderInstall(out.path());
    const std::vector<Fault> faults =
        makeMaterial(QStringLiteral(CHEMDRILL_SOURCE_DIR "/material"), out.path());
    ASSERT_TRUE(faults.empty()) << faultList(faults).toStdString();
    for (const QString& folder : materialFolders())
        EXPECT_TRUE(snapshot(out.path() + u'/' + folder) == snapshot(built(folder)))
            << folder.toStdString();
    // The older material's extra file went with its folder.
    EXPECT_FALSE(QFileInfo::exists(out.path() + QStringLiteral("/化学式/古い.gif")));
    const auto rest = snapshot(out.path());
    EXPECT_EQ(rest.at(QStringLiteral("chemdrill")), QByteArray("the program"));
    EXPECT_EQ(rest.at(QStringLiteral("notes/memo.txt")), QByteArray("the teacher's"));
    EXPECT_EQ(rest.size(), snapshot(out.path()).size());
    // Apart from what was placed outside the material, nothing hidden may remain after the swap.
    for (const auto& [path, bytes] : rest)
        EXPECT_FALSE(path.startsWith(u'.')) << "left behind: " << path.toStdString();
}

// Run on an output that does not exist yet, first with faulty sources and then with good ones.
TEST(MaterialToolTest, AMissingOutputFolderIsMadeOpenToAllAndTakenAwayOnAFault) {
    QTemporaryDir parent;
    const QString out = parent.path() + QStringLiteral("/chemdrill");
    SourceCopy sources;
    sources.setLine(problems, sources.meaningfulLine(problems, 0), "壊れた行");
    EXPECT_FALSE(makeMaterial(sources.root(), out).empty());
    EXPECT_FALSE(QFileInfo::exists(out));

    // The second run, with the shipped sources, must make the folder.
    EXPECT_TRUE(makeMaterial(QStringLiteral(CHEMDRILL_SOURCE_DIR "/material"), out).empty());
    EXPECT_TRUE(QFileInfo(out).isDir());
    // The program may run under another account than the teacher's.
    EXPECT_TRUE(QFile::permissions(out).testFlags(QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
}

// An output path that is a file, and one whose parent is missing, must each give exactly one fault
// naming that path.
TEST(MaterialToolTest, AnOutputThatCannotBeAFolderIsRefusedByName) {
    QTemporaryDir parent;
    const QString file = parent.path() + QStringLiteral("/a-file");
    writeFile(file, "not a folder");
    const QString orphan = parent.path() + QStringLiteral("/no/such/folder");
    for (const QString& out : {file, orphan}) {
        const std::vector<Fault> faults =
            makeMaterial(QStringLiteral(CHEMDRILL_SOURCE_DIR "/material"), out);
        ASSERT_EQ(faults.size(), 1u) << out.toStdString();
        EXPECT_EQ(faults[0].file, out);
    }
    // The failed run must not have made any of the missing parent folders.
    EXPECT_FALSE(QFileInfo::exists(parent.path() + QStringLiteral("/no")));
    // A missing sources folder likewise gives a single fault naming it.
    const std::vector<Fault> noSources = makeMaterial(orphan, parent.path());
    ASSERT_EQ(noSources.size(), 1u);
    EXPECT_EQ(noSources[0].file, orphan);
}

// Spoils one source of a copy and returns the line the fault must name (0:
// the file as a whole).
using Spoil = std::function<int(const SourceCopy&)>;

// The k-th meaningful line of the file replaced by text.
Spoil replaced(const QString& file, int k, const char* text) {
    // Returns the number of the line it overwrote, which is where the fault must point.
    return [=](const SourceCopy& s) {
        const int n = s.meaningfulLine(file, k);
        s.setLine(file, n, text);
        return n;
    };
}

// The k-th meaningful line of the file with field `field` (split at blanks)
// replaced by text, or dropped with the fields after it when text is null.
Spoil fieldReplaced(const QString& file, int k, int field, const char* text) {
    // simplified() folds runs of whitespace so split(' ') gives clean fields. For example, "a b c"
    // with field 1 and null text becomes "a".
    return [=](const SourceCopy& s) {
        const int n = s.meaningfulLine(file, k);
        QList<QByteArray> fields = s.line(file, n).simplified().split(' ');
        if (text)
            fields[field] = text;
        else
            fields = fields.mid(0, field);
        s.setLine(file, n, fields.join(' '));
        return n;
    };
}

// The k-th meaningful line commented out: the fault is at the file's end.
Spoil commentedOut(const QString& file, int k) {
    // The file now has one entry too few, which can only be noticed once the whole file is read,
    // so the expected line is the last one.
    return [=](const SourceCopy& s) {
        const int n = s.meaningfulLine(file, k);
        s.setLine(file, n, "# " + s.line(file, n));
        return s.lastLine(file);
    };
}

// Bytes added to the end of the k-th meaningful line.
Spoil extended(const QString& file, int k, const char* bytes) {
    // The bytes are appended raw: a lone 0xFF, or the first two bytes of a three-byte UTF-8
    // sequence.
    return [=](const SourceCopy& s) {
        const int n = s.meaningfulLine(file, k);
        s.setLine(file, n, s.line(file, n) + bytes);
        return n;
    };
}

// Each case spoils one source in a fresh copy and expects a fault at that file and line, with the
// output folder left untouched.
TEST(MaterialToolTest, FaultySourcesAreRefusedAtTheirFileAndLineAndChangeNothing) {
    const struct {
        const char* name;
        QString file;
        Spoil spoil;
    } cases[] = {
        {"an unbalanced equation", problems,
         replaced(problems, 0, "つり合わない式 | CH4 + O2 → CO2 + H2O | 1 1 1 2")},
        {"a formula that does not parse", problems,
         replaced(problems, 0, "読めない式 | CH4 + O2 → CO2 + H2(O | 1 2 1 2")},
        {"an element that does not exist", problems,
         replaced(problems, 0, "ない元素 | Xx + O2 → XxO2 | 1 1 1")},
        {"a coefficient above 8", problems,
         replaced(problems, 0, "大きい係数 | C3H6 + O2 → CO2 + H2O | 2 9 6 6")},
        {"a line without its three parts", problems, replaced(problems, 0, "題名だけ")},
        {"a title too wide for its heading", problems,
         replaced(problems, 0,
                  "とても長い題名とても長い題名とても長い題名とても長い題名とても長い題名とても長"
                  "い題名 | H2 + Cl2 → HCl | 1 1 2")},
        {"a character CP932 cannot hold", problems,
         replaced(problems, 0, "水素と塩素の反応😀 | H2 + Cl2 → HCl | 1 1 2")},
        {"a title given twice", problems,
         [](const SourceCopy& s) {
             // The title before the first '|' of the first problem is put in front of the rest of
             // the second problem's line, so the two share a title.
             const QByteArray first = s.line(problems, s.meaningfulLine(problems, 0));
             const int n = s.meaningfulLine(problems, 1);
             const QByteArray second = s.line(problems, n);
             s.setLine(problems, n,
                       first.left(first.indexOf('|')) + second.mid(second.indexOf('|')));
             return n;
         }},
        {"one problem too many", problems,
         [](const SourceCopy& s) {
             // appendLine returns the new line's number; the extra problem is one more than the
             // file may hold.
             return s.appendLine(problems, "六十六題目の問題 | H2 + Cl2 → HCl | 1 1 2");
         }},
        {"one problem too few", problems, commentedOut(problems, 0)},
        {"a gas of an element that does not exist", gases, replaced(gases, 0, "謎の気体 Xx2")},
        {"a gas of an element the strip lacks", gases, replaced(gases, 0, "ネオン Ne")},
        {"a gas without its formula", gases, replaced(gases, 0, "水素")},
        {"a gas formula that does not parse", gases, replaced(gases, 0, "水素 H(2")},
        {"one gas too few", gases, commentedOut(gases, 3)},
        {"an empty file", gases,
         [](const SourceCopy& s) {
             s.setBytes(gases, {});
             return 0;
         }},
        {"a byte UTF-8 does not allow", reactionSubstances,
         extended(reactionSubstances, 2, "\xff")},
        {"a character cut short", gases, extended(gases, 1, "\xe6\xb0")},
        {"a substance that is no gas at 0 °C", reactionSubstances,
         fieldReplaced(reactionSubstances, 0, 1, "20.0")},
        {"a quote that would cut a name short", reactionSubstances,
         fieldReplaced(reactionSubstances, 0, 2, "水\"素")},
        {"a substance without its name", reactionSubstances,
         fieldReplaced(reactionSubstances, 0, 2, nullptr)},
        {"a reaction that does not balance", reactions, replaced(reactions, 0, "N2 + H2 → NH3")},
        {"a reaction of a substance not on the list", reactions,
         replaced(reactions, 0, "2H2 + O2 → 2H2O")},
        {"a reaction that is no equation", reactions, replaced(reactions, 0, "N2 + 3H2 = 2NH3")},
        {"a condition with a quote", reactions,
         replaced(reactions, 0, "N2 + 3H2 →（\"触媒\"） 2NH3")},
        {"a glyph of width 0", glyphs, fieldReplaced(glyphs, 0, 1, "0")},
        {"glyphs out of the palette's order", glyphs,
         [](const SourceCopy& s) {
             // The first two glyph lines swap places, and the fault must point at the first one.
             const int first = s.meaningfulLine(glyphs, 0);
             const int second = s.meaningfulLine(glyphs, 1);
             const QByteArray text = s.line(glyphs, first);
             s.setLine(glyphs, first, s.line(glyphs, second));
             s.setLine(glyphs, second, text);
             return first;
         }},
        {"an ion of charge 4", cations, fieldReplaced(cations, 0, 1, "4")},
        {"an ion the palette cannot write", cations, fieldReplaced(cations, 0, 2, "Xq")},
        {"an ion whose name has a quote", cations, fieldReplaced(cations, 0, 0, "水\"素")},
        {"an exclusion of an ion not in the list", exclusions,
         fieldReplaced(exclusions, 0, 0, "火星")},
        {"an exclusion without its reason", exclusions, fieldReplaced(exclusions, 0, 2, nullptr)},
        {"a missing file", exclusions,
         [](const SourceCopy& s) {
             QFile::remove(s.path(exclusions));
             return 0;
         }},
        {"a folder in place of a file", problems,
         [](const SourceCopy& s) {
             // A folder of the file's name stands where problems.txt was.
             QFile::remove(s.path(problems));
             QDir().mkpath(s.path(problems));
             return 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourceCopy sources;
        // The spoil runs on the fresh copy and gives the line the fault must name.
        const int line = c.spoil(sources);
        QTemporaryDir out;
        // An older install is put in place so that any change the failed run makes to it would
        // show.
        fillWithAnOlderInstall(out.path());
        const auto before = snapshot(out.path());

        const std::vector<Fault> faults = makeMaterial(sources.root(), out.path());

        // Other faults may appear as well; one of them must name the expected file and line.
        const bool named = std::any_of(faults.begin(), faults.end(), [&](const Fault& f) {
            return f.file == c.file && f.line == line;
        });
        EXPECT_TRUE(named) << "expected " << c.file.toStdString() << " line " << line << ", got:\n"
                           << faultList(faults).toStdString();
        // Told in Japanese: every message has kana or kanji.
        for (const Fault& f : faults)
            EXPECT_TRUE(std::any_of(f.what.begin(), f.what.end(), [](QChar ch) {
                // From U+3040 upward covers hiragana, katakana and kanji, so a message in plain
                // ASCII fails.
                return ch.unicode() >= 0x3040;
            })) << f.text().toStdString();
        // The failed run must leave the output exactly as it was before.
        EXPECT_TRUE(snapshot(out.path()) == before) << "the output folder changed";
    }
}

} // namespace
