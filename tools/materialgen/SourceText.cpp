/*
 * Turns a teacher's UTF-8 source file into numbered, trimmed lines and checks what it holds
 * against the data files' rules, reporting each problem as a Fault of file, line and Japanese
 * message. decodeSource works on the raw bytes first. meaningfulLines then drops blank and # lines
 * but keeps each line's number from the whole text, so later faults point at the line the teacher
 * sees. splitFields, cp932Fault and quotedTextFault check single entries, and countFault compares
 * the number of items with the number the program expects.
 */
#include "SourceText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

QString Fault::text() const {
    return line > 0 ? QStringLiteral("%1 %2 行目: %3").arg(file).arg(line).arg(what)
                    : QStringLiteral("%1: %2").arg(file, what);
}

DecodedSource decodeSource(const QString& file, const QByteArray& bytes) {
    QByteArray body = bytes;
    // EF BB BF is the UTF-8 byte-order mark, and only a mark at the very start is removed.
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Line by line, so that a bad byte is reported at its line; a line end
    // is never part of a UTF-8 sequence, so cutting there changes nothing.
    QString text;
    const QList<QByteArray> lines = body.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A fresh stateless decoder for each line, so that hasError speaks of this line alone and
        // no half sequence carries over from the line before.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(lines[i]);
        // The index is 0-based, hence the + 1. The text decoded so far is dropped and only the
        // fault is returned.
        if (decoder.hasError())
            return {{},
                    Fault{file, static_cast<int>(i) + 1,
                          QStringLiteral("UTF-8 として読めないバイトがあります（UTF-8 "
                                         "で保存し直してください）")}};
        // Putting one '\n' between pieces rebuilds the text exactly: "a\nb\n" splits into "a",
        // "b", "" and joins back with its trailing line end.
        if (i > 0)
            text += u'\n';
        text += line;
    }
    return {text, std::nullopt};
}

SourceText meaningfulLines(const QString& text) {
    SourceText source;
    // Each kept line is numbered by its place in this split, so blank and comment lines still
    // count: "x\n\n# c\ny" keeps 1 "x" and 4 "y". "a\nb\n" has 3 parts, so lastLine is 2, and ""
    // has 1 part, so lastLine is 0.
    const QStringList all = text.split(u'\n');
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString line = all[i].trimmed();
        // The line is trimmed before this test, so an indented # line is a comment too and a line
        // of blanks is empty.
        if (!line.isEmpty() && !line.startsWith(u'#'))
            source.lines.push_back({static_cast<int>(i) + 1, line});
    }
    // A text that ends with a line end has no line after it; an empty text
    // has no line at all.
    source.lastLine = static_cast<int>(all.size()) - (text.endsWith(u'\n') || text.isEmpty());
    return source;
}

QStringList splitFields(const QString& line, int fields) {
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList parts;
    qsizetype pos = 0;
    // The line is cut at most fields - 1 times, and the rest, inner blanks included, is the last
    // field. With 3 fields, "a  b  c d" gives "a", "b", "c d". With fewer runs of blanks the list
    // is shorter, and fields of 1 or less gives the whole line.
    while (parts.size() < fields - 1) {
        const QRegularExpressionMatch m = blanks.match(line, pos);
        if (!m.hasMatch())
            break;
        parts << line.mid(pos, m.capturedStart() - pos);
        pos = m.capturedEnd();
    }
    parts << line.mid(pos);
    return parts;
}

QString cp932Fault(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane comes as a surrogate pair.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString c = text.mid(i, length);
        // One character per encoder, so the fault names the character that fails rather than the
        // whole text.
        QStringEncoder encoder("CP932", QStringEncoder::Flag::Stateless);
        // encode() is lazy: only turning it into bytes does the work.
        const QByteArray bytes = encoder.encode(c);
        // An empty result for a character is taken as a failure too, alongside a reported error.
        if (encoder.hasError() || bytes.isEmpty())
            return QStringLiteral("文字「%1」はデータファイルの文字コード（CP932）で書けません")
                .arg(c);
        // Steps over the low half of a pair taken together above.
        i += length - 1;
    }
    return {};
}

QString quotedTextFault(const QString& text) {
    // The quote is checked before encoding, so a text with both problems reports the quote.
    if (text.contains(u'"'))
        return QStringLiteral("半角の「\"」はデータファイルの区切りなので使えません"
                              "（全角の「＂」などにします）");
    return cp932Fault(text);
}

std::optional<Fault> countFault(const QString& file, const std::vector<int>& itemLines,
                                int lastLine, int expected, const QString& item,
                                const QString& counter) {
    const auto found = static_cast<int>(itemLines.size());
    // itemLines[expected] is the first item past the limit: with expected 10 and 12 found, the
    // fault sits at the 11th item's line and calls it the 11th.
    if (found > expected)
        return Fault{file, itemLines[static_cast<std::size_t>(expected)],
                     QStringLiteral("%1は %2 %3までです。この行は %4 %3目です")
                         .arg(item)
                         .arg(expected)
                         .arg(counter)
                         .arg(expected + 1)};
    // Missing items have no line of their own, so the fault points at the file's last line, where
    // more would be added.
    if (found < expected)
        return Fault{file, lastLine,
                     QStringLiteral("%1が %2 %3しかありません（ちょうど %4 %3必要です）")
                         .arg(item)
                         .arg(found)
                         .arg(counter)
                         .arg(expected)};
    return std::nullopt;
}

std::optional<Fault> countFault(const QString& file, const SourceText& text, int expected,
                                const QString& item, const QString& counter) {
    // Every meaningful line is one item, so its number is the item's line.
    std::vector<int> lines;
    for (const SourceLine& line : text.lines)
        lines.push_back(line.number);
    return countFault(file, lines, text.lastLine, expected, item, counter);
}
