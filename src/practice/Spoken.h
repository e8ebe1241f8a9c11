#pragma once

#include <QString>

#include <vector>

namespace practice {

// What the last judgement made of an answer item.
enum class Verdict { None, Correct, Wrong };

// One answer item of a question, as a screen reader names it ("解答欄①",
// "係数2", "A. モル数"), and its verdict.
struct JudgedItem {
    QString name;
    Verdict verdict = Verdict::None;
};

// What a screen reader hears after 解答判定: each item with a verdict, in
// order, then how many of the question's items are correct and the score:
// "係数1 正解、係数2 誤り、係数3 正解。3 問中 2 問正解、得点 20".
QString spokenJudgement(const std::vector<JudgedItem>& items, int score);

// What a screen reader hears when the 次 button appears.
QString spokenNextAppears();

// The parts of one action's message joined into one, in the order given;
// empty parts are left out.
QString spokenMessage(const std::vector<QString>& parts);

} // namespace practice
