/*
 * Turns an answer state into the letter naming its frame picture and into the words a screen
 * reader speaks; Open, and any value no case lists, takes the fallback after each switch.
 */
#include "AnswerState.h"

namespace calculator {

QChar frameLetter(AnswerState state) {
    switch (state) {
    case AnswerState::Given:
        return u'y';
    case AnswerState::Chosen:
        return u'b';
    case AnswerState::Correct:
        return u'g';
    case AnswerState::Wrong:
        return u'r';
    case AnswerState::Open:
        break;
    }
    return u'w';
}

QString spokenState(AnswerState state) {
    switch (state) {
    case AnswerState::Given:
        return QStringLiteral("与えられた値");
    case AnswerState::Chosen:
        return QStringLiteral("選択中");
    case AnswerState::Correct:
        return QStringLiteral("正解");
    case AnswerState::Wrong:
        return QStringLiteral("誤り");
    case AnswerState::Open:
        break;
    }
    return QStringLiteral("空欄");
}

QString spokenContent(AnswerState state, const QString& text) {
    // A wrong box holding 3.5 speaks 3.5; an empty open box speaks 空欄.
    return text.isEmpty() ? spokenState(state) : text;
}

} // namespace calculator
