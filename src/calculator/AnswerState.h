#pragma once

#include <QChar>
#include <QString>

#include <array>

namespace calculator {

// Where an answer box of a screen worked with the calculator stands. Its
// frame picture, its colours and what a screen reader says of it all follow
// from this one value.
enum class AnswerState {
    Open,    // w: not chosen, empty or holding an entry not yet judged
    Given,   // y: holds the question's given value
    Chosen,  // b: transfer and delete act on it
    Correct, // g: judged correct, locked
    Wrong,   // r: judged wrong at the last judgement
};

// Every state, for those that draw a picture per state.
inline constexpr std::array<AnswerState, 5> answerStates{AnswerState::Open, AnswerState::Given,
                                                         AnswerState::Chosen, AnswerState::Correct,
                                                         AnswerState::Wrong};

// The letter that names the frame's picture: w, y, b, g or r.
QChar frameLetter(AnswerState state);

// The state in words, as a screen reader speaks it ("空欄" for an open box).
QString spokenState(AnswerState state);

// What a box says to a screen reader after its role: its text, or its state
// while it has none.
QString spokenContent(AnswerState state, const QString& text);

} // namespace calculator
