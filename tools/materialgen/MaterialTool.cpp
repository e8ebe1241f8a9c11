/*
 * Makes all the material for the program. makeMaterial checks the output root, creating it if
 * needed. makeIn runs the four generators into a temporary folder inside that root, reloads the
 * result with the program's own readers, and only when both steps report nothing does swapFolders
 * move the folders into place. Every stage returns faults instead of throwing, and the combined
 * list is sorted by file and line. The staging folder is removed when its QTemporaryDir goes out
 * of scope.
 */
#include "MaterialTool.h"

#include "FolderSwap.h"
#include "Generators.h"
#include "MaterialWriter.h"
#include "coefficient/CoefficientData.h"
#include "formula/FormulaData.h"
#include "mole/MoleData.h"
#include "reaction/ReactionData.h"
#include "util/DataError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>
#include <functional>

QStringList materialFolders() {
    return {QStringLiteral("化学式"), QStringLiteral("係数"), QStringLiteral("モル"),
            QStringLiteral("反応量")};
}

namespace {

// All four generators share one writer and each runs even when an earlier one failed, so one run
// collects every source's faults.
std::vector<Fault> generate(const QString& sourceRoot, const QString& outputRoot) {
    MaterialWriter writer(sourceRoot, outputRoot);
    generateFormulaMaterial(writer);
    generateCoefficientMaterial(writer);
    generateMoleMaterial(writer);
    generateReactionMaterial(writer);
    return writer.faults();
}

// What the program's readers refuse in the new folders, which the learner
// would meet as a message instead of an exercise. The generator's checks
// should leave nothing for them; this is the last guard.
std::vector<Fault> programFaults(const QString& root) {
    // Each loader is wrapped so that it runs in its own try; one that throws does not stop the
    // others.
    const std::function<void()> loads[] = {
        [&] { formula::FormulaData::load(root); },
        [&] { coefficient::CoefficientData::load(root); },
        [&] { mole::MoleData::load(root); },
        [&] { reaction::ReactionData::load(root); },
    };
    std::vector<Fault> faults;
    for (const auto& load : loads) {
        try {
            load();
        } catch (const util::DataError& e) {
            faults.push_back(
                {util::shownPath(e.file()), e.line(),
                 e.problem() + QStringLiteral("（作ったデータをプログラムが読めません）")});
        } catch (const std::exception& e) {
            faults.push_back({root, 0,
                              QStringLiteral("作ったデータをプログラムが読めません（%1）")
                                  .arg(QString::fromLocal8Bit(e.what()))});
        }
    }
    return faults;
}

// Faults file by file, in the order the files were first named, each
// file's by line.
void order(std::vector<Fault>& faults) {
    QStringList files;
    for (const Fault& f : faults)
        if (!files.contains(f.file))
            files << f.file;
    // The stable sort keeps faults at the same file and line in the order they were reported. For
    // example, a.txt:5, b.txt:1, a.txt:2 become a.txt:2, a.txt:5, b.txt:1.
    std::stable_sort(faults.begin(), faults.end(), [&files](const Fault& a, const Fault& b) {
        const auto fa = files.indexOf(a.file);
        const auto fb = files.indexOf(b.file);
        return fa != fb ? fa < fb : a.line < b.line;
    });
}

// Readable and searchable by all: the program may run under another account.
constexpr QFileDevice::Permissions folderMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

std::vector<Fault> makeIn(const QString& sourceRoot, const QString& outputRoot) {
    // Inside the output folder, so that the moves stay on one file system.
    QTemporaryDir staging(QDir(outputRoot).filePath(QStringLiteral(".chemdrill-material-XXXXXX")));
    if (!staging.isValid())
        return {
            {outputRoot, 0,
             QStringLiteral("出力先に一時フォルダを作れません（%1）").arg(staging.errorString())}};
    std::vector<Fault> faults = generate(sourceRoot, staging.path());
    // The readers run only on a complete, fault-free generation; otherwise they would report the
    // same problems again.
    if (faults.empty())
        faults = programFaults(staging.path());
    if (faults.empty())
        if (const QString fault = swapFolders(staging.path(), outputRoot, materialFolders());
            !fault.isEmpty())
            faults.push_back({outputRoot, 0, fault});
    return faults;
}

} // namespace

std::vector<Fault> makeMaterial(const QString& sourceRoot, const QString& outputRoot) {
    if (!QFileInfo(sourceRoot).isDir())
        return {{sourceRoot, 0, QStringLiteral("原稿のフォルダがありません")}};
    const QFileInfo output(outputRoot);
    // Records whether this run created the root, so only a root made here is removed on a fault;
    // rmdir removes only an empty folder.
    const bool made = !output.exists();
    if (made) {
        if (!QDir().mkdir(outputRoot))
            return {{outputRoot, 0,
                     QStringLiteral("出力先のフォルダを作れません（親のフォルダはありますか）")}};
        QFile::setPermissions(outputRoot, folderMode);
    } else if (!output.isDir()) {
        return {{outputRoot, 0, QStringLiteral("出力先がフォルダではありません")}};
    }
    std::vector<Fault> faults = makeIn(sourceRoot, outputRoot);
    if (!faults.empty() && made)
        QDir().rmdir(outputRoot);
    // Sorting applies to every path, including the single staging or swap fault.
    order(faults);
    return faults;
}
