/*
 * Parses a chemical formula into element counts with a recursive-descent Reader that walks the
 * text once, keeping a cursor and the first error message it meets. formula() reads units joined
 * by dots, each unit reads items, and each item is an element with a count or a bracketed group of
 * items times its count; add multiplies counts through the nested levels. Once a failure is
 * recorded the reader stops advancing, and the result carries that error. stripSymbols lists the
 * symbols of the atomic-weight table, separated by spaces.
 */
#include "ChemicalFormula.h"

#include "chemistry/AtomicWeights.h"

#include <QStringList>

namespace {

// A recursive-descent reader over one formula.
class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}

    // formula = unit { dot unit }          CuSO4·5H2O
    Composition formula() {
        Composition result;
        // The first unit takes no leading count, so "2H2O" fails at its first character; only
        // units after a dot may be multiplied, e.g. CuSO4·5H2O sums to Cu1 S1 O9 H10.
        add(result.atoms, unit(false), 1);
        while (!failed() && pos_ < text_.size() && isDot(text_[pos_])) {
            ++pos_;
            add(result.atoms, unit(true), 1);
        }
        // Parsing stops at the first character no rule accepts, such as a lowercase letter where a
        // unit should start; whatever is left is reported here.
        if (!failed() && pos_ < text_.size())
            fail(QStringLiteral("「%1」は化学式に使えない文字です").arg(text_[pos_]));
        if (!failed() && result.atoms.empty())
            fail(QStringLiteral("元素がありません"));
        result.error = error_;
        return result;
    }

private:
    using Atoms = std::map<QString, int>;

    // unit = [count] item { item }          5H2O; the count only after a dot
    Atoms unit(bool afterDot) {
        const int times = afterDot && atDigit() ? count() : 1;
        Atoms atoms;
        do
            add(atoms, item(), 1);
        while (!failed() && pos_ < text_.size() && (atCapital() || isOpen(text_[pos_])));
        Atoms scaled;
        add(scaled, atoms, times);
        return scaled;
    }

    // item = element [count] | "(" item { item } ")" [count]      Fe3, (SO4)3
    Atoms item() {
        Atoms atoms;
        if (pos_ < text_.size() && isOpen(text_[pos_])) {
            ++pos_;
            Atoms inner;
            // Items are read until a closing bracket of either width; (SO4)3 gives S1 O4 inside,
            // then S3 O12 after the multiplier.
            while (!failed() && pos_ < text_.size() && !isClose(text_[pos_]))
                add(inner, item(), 1);
            if (failed())
                return {};
            if (pos_ >= text_.size()) {
                fail(QStringLiteral("括弧が閉じていません"));
                return {};
            }
            ++pos_;
            if (inner.empty())
                fail(QStringLiteral("括弧の中が空です"));
            add(atoms, inner, atDigit() ? count() : 1);
            return atoms;
        }
        if (!atCapital()) {
            fail(pos_ < text_.size()
                     ? QStringLiteral("「%1」の位置に元素記号がありません").arg(text_[pos_])
                     : QStringLiteral("元素記号で終わっていません"));
            return {};
        }
        // A symbol is one capital and at most one lowercase letter; it is not checked against the
        // element table here.
        QString symbol(text_[pos_++]);
        if (pos_ < text_.size() && text_[pos_] >= u'a' && text_[pos_] <= u'z')
            symbol += text_[pos_++];
        atoms[symbol] = atDigit() ? count() : 1;
        return atoms;
    }

    // count = digit { digit }, not starting with 0
    int count() {
        // A leading zero is reported but the digits are still consumed, so the cursor moves past
        // them.
        if (text_[pos_] == u'0')
            fail(QStringLiteral("数が 0 で始まっています"));
        int n = 0;
        // Reading stops once the value reaches 1000 or more, which bounds n; digits left after
        // that are met by formula() as an unusable character.
        while (atDigit() && n < 1000)
            n = n * 10 + (text_[pos_++].unicode() - u'0');
        return n;
    }

    static void add(Atoms& to, const Atoms& from, int times) {
        for (const auto& [element, n] : from)
            to[element] += n * times;
    }
    bool atDigit() const {
        return pos_ < text_.size() && text_[pos_] >= u'0' && text_[pos_] <= u'9';
    }
    bool atCapital() const {
        return pos_ < text_.size() && text_[pos_] >= u'A' && text_[pos_] <= u'Z';
    }
    static bool isOpen(QChar c) { return c == u'(' || c == QChar(0xFF08); }
    static bool isClose(QChar c) { return c == u')' || c == QChar(0xFF09); }
    // Accepts the middle dot, the katakana middle dot and an asterisk as hydrate separators.
    static bool isDot(QChar c) { return c == u'·' || c == QChar(0x30FB) || c == u'*'; }
    void fail(const QString& why) {
        // Only the first failure is kept, so calls made while the recursion unwinds cannot replace
        // the message that names the real position.
        if (error_.isEmpty())
            error_ = why;
    }
    bool failed() const { return !error_.isEmpty(); }

    // A reference to the caller's string, so a Reader must not outlive it; chemicalComposition
    // uses it only within one expression.
    const QString& text_;
    qsizetype pos_ = 0;
    QString error_;
};

} // namespace

Composition chemicalComposition(const QString& formula) {
    return Reader(formula).formula();
}

QString stripSymbols() {
    QStringList symbols;
    for (const chemistry::AtomicWeight& w : chemistry::atomicWeights)
        symbols << QString::fromLatin1(w.symbol);
    return symbols.join(u' ');
}
