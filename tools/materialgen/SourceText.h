#pragma once

#include <QString>

#include <optional>
#include <vector>

// A fault of the sources or of writing the material: the file it lies in,
// relative to its folder ("coefficient/problems.txt"), the line (1-based; 0
// when it concerns the file as a whole) and what is wrong, in Japanese, for
// the teacher who wrote the line.
struct Fault {
    QString file;
    int line = 0;
    QString what;

    // "coefficient/problems.txt 12 行目: …", or without the line.
    QString text() const;
};

// One line of a source that carries something, trimmed, with its number.
struct SourceLine {
    int number = 0;
    QString text;
};

// A source file read as UTF-8: the lines that carry something (no blank
// lines, no # comment lines) and the number of its last line.
struct SourceText {
    std::vector<SourceLine> lines;
    int lastLine = 0;
};

// The text of a source's bytes, or the fault of the first line that is not
// UTF-8. A leading byte-order mark, as some editors write, is dropped.
struct DecodedSource {
    QString text;
    std::optional<Fault> fault;
};
DecodedSource decodeSource(const QString& file, const QByteArray& bytes);

// The lines of a text that carry something, numbered from 1.
SourceText meaningfulLines(const QString& text);

// A line split at runs of blanks into at most `fields` fields, the last
// keeping its inner blanks ("銀  水酸化  AgOH is not isolated").
QStringList splitFields(const QString& line, int fields);

// The first character of the text that CP932, the data files' encoding,
// cannot hold, as the fault to report; empty when every one fits.
QString cp932Fault(const QString& text);
// The same for a text that a data file holds in double quotes, where a
// quote of its own would end the field early and cut the text short.
QString quotedTextFault(const QString& text);

// The fault when a source holds `found` items where the program has room
// for exactly `expected`: at the line of the first item too many, or at the
// file's last line when items are missing. `item` names the items ("問題")
// and `counter` counts them ("題"). Nothing when the count is right.
std::optional<Fault> countFault(const QString& file, const std::vector<int>& itemLines,
                                int lastLine, int expected, const QString& item,
                                const QString& counter);
// The same where every line that carries something is one item.
std::optional<Fault> countFault(const QString& file, const SourceText& text, int expected,
                                const QString& item, const QString& counter);
