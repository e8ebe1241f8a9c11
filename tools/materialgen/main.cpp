// chemdrill-material SOURCE_DIR OUTPUT_DIR
// Makes the question material from the readable sources in SOURCE_DIR into
// the four folders under OUTPUT_DIR: at build time beside the built
// program, and for a teacher beside an installed one.
#include "MaterialTool.h"
#include "util/Fonts.h"

#include <QDir>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>

namespace {

// One text in both languages, so that nothing depends on the locale.
const char* const helpText = R"(使い方: chemdrill-material 原稿フォルダ 出力フォルダ
Usage:  chemdrill-material SOURCE_DIR OUTPUT_DIR

原稿フォルダの UTF-8 のテキスト（formula/ coefficient/ mole/ reaction/ の
*.txt。形は各ファイルの先頭の # の説明のとおり）を読み、ビルドと同じ規則で
すべて検査して、教材の四つのフォルダ 化学式 係数 モル 反応量 を出力フォルダ
に書きます。chemdrill は実行ファイルと同じフォルダの教材を読むので、出力
フォルダにはそのフォルダを指定します:
  ~/.local/lib/chemdrill    自分のホームにインストールしたとき
  /usr/lib/chemdrill        パッケージでインストールしたとき（root で実行）
元の原稿は share/chemdrill/material（/usr/share/chemdrill/material など）に
あります。コピーして編集してください。
誤りがあれば、ファイル名と行番号を添えて一件ずつ日本語で示し、出力フォルダ
を変えずに終了コード 1 で終わります。教材は出力フォルダの中の一時フォルダ
にすべて作って検査してから入れ替えるので、途中までの教材が残ることはあり
ません。

Reads the UTF-8 sources in SOURCE_DIR (the *.txt files of formula/,
coefficient/, mole/ and reaction/, in the formats their # comments
describe), checks every rule the build checks, and writes the four material
folders 化学式 係数 モル 反応量 into OUTPUT_DIR. chemdrill reads the
material beside its executable, so OUTPUT_DIR is that folder:
  ~/.local/lib/chemdrill    for an install into your home folder
  /usr/lib/chemdrill        for the Debian package (run as root)
The shipped sources are in share/chemdrill/material (such as
/usr/share/chemdrill/material): copy them and edit the copy.
Each fault is reported in Japanese with its file and line, and OUTPUT_DIR is
left unchanged. The folders are made and checked in a hidden folder inside
OUTPUT_DIR and then moved into place, so no half-written material is left.

終了コード / exit status:
  0  書きました / written
  1  誤りがあり、何も変えていません / faults found, nothing changed
  2  使い方の誤り / wrong usage
)";

const char* const usageText = "使い方 / usage: chemdrill-material SOURCE_DIR OUTPUT_DIR\n"
                              "詳しくは / more: chemdrill-material --help\n";

// Qt's notes about a desktop session (no runtime folder under sudo, for
// one) say nothing about the material; everything else goes through.
void quietSessionNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths: ")))
        return;
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(helpText, stdout);
            return 0;
        }
    if (argc != 3) {
        std::fputs(usageText, stderr);
        return 2;
    }
    // Ctrl-C and the like wait until the run has finished: it takes a
    // fraction of a second, and cut short it would leave its hidden folder
    // behind, or, while folders are swapped, old ones beside new ones. Set
    // before Qt starts, so that any thread it starts inherits the mask.
    sigset_t endings;
    sigemptyset(&endings);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&endings, signal);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &endings, &before);
    // Pictures are drawn with the program's fonts and never shown, so no
    // display is needed, and a desktop's settings cannot change a pixel.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietSessionNotes);
    QGuiApplication app(argc, argv);
    util::installFontSubstitutions();

    const QStringList args = QCoreApplication::arguments();
    const QString output = QDir(args[2]).absolutePath();
    const std::vector<Fault> faults = makeMaterial(args[1], args[2]);
    if (faults.empty()) {
        std::printf("%s を %s に書きました。\n", qUtf8Printable(materialFolders().join(u' ')),
                    qUtf8Printable(output));
    } else {
        for (const Fault& f : faults)
            std::fprintf(stderr, "%s\n", qUtf8Printable(f.text()));
        std::fprintf(stderr, "誤りが %d 件あります。%s は変えていません。\n",
                     static_cast<int>(faults.size()), qUtf8Printable(output));
    }
    std::fflush(stdout);
    pthread_sigmask(SIG_SETMASK, &before, nullptr); // a signal that came ends the program here
    return faults.empty() ? 0 : 1;
}
