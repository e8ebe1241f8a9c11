/*
 * Builds the Japanese sentences that a screen reader hears after an action.
 */
#include "Spoken.h"

#include <QStringList>

namespace practice {

// Items with verdict None are left out of the list but still count in the total. Items a correct,
// b None, c wrong with score 20 give "a 正解、c 誤り。3 問中 1 問正解、得点 20".
QString spokenJudgement(const std::vector<JudgedItem>& items, int score) {
    QStringList verdicts;
    int correct = 0;
    for (const JudgedItem& item : items) {
        if (item.verdict == Verdict::Correct)
            ++correct;
        if (item.verdict != Verdict::None)
            verdicts << item.name + (item.verdict == Verdict::Correct ? QStringLiteral(" 正解")
                                                                      : QStringLiteral(" 誤り"));
    }
    const QString summary = QStringLiteral("%1 問中 %2 問正解、得点 %3")
                                .arg(static_cast<qsizetype>(items.size()))
                                .arg(correct)
                                .arg(score);
    return spokenMessage({verdicts.join(u'、'), summary});
}

QString spokenNextAppears() {
    return QStringLiteral("「次」のボタンが出ました");
}

// The kept parts are joined with 。. All-empty input gives an empty string, which announce then
// drops.
QString spokenMessage(const std::vector<QString>& parts) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept << part;
    return kept.join(u'。');
}

} // namespace practice
