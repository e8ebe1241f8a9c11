// Every window from the keyboard: where Tab goes, where the arrows go, what
// each screen's own keys do, Escape, the message box, and what a screen
// reader is told.
#include "coefficient/CoefficientForm.h"
#include "formula/FormulaForm.h"
#include "mole/MoleForm.h"
#include "reaction/ReactionForm.h"
#include "support/KeyboardFixture.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/KeyboardFocus.h"
#include "util/widgets/PictureButton.h"
#include "util/widgets/TextLabel.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using shell::FormWindow;
using shell::ScreenId;

namespace {

// "Image4_" with 1..3 gives Image4_1, Image4_2, Image4_3.
QStringList members(const QString& group, int from, int to) {
    // Appends each number from `from` to `to` inclusive to the prefix as given, so the prefix
    // carries its own underscore where the names have one: "Command" with 1..5 gives
    // Command1..Command5. The list is empty when from exceeds to.
    QStringList names;
    for (int k = from; k <= to; ++k)
        names << group + QString::number(k);
    return names;
}

// Names the calculator keys command6_<k> in the order given, since the tab rounds list them in
// reading order rather than by index.
QStringList keys(std::initializer_list<int> indexes) {
    QStringList names;
    for (int k : indexes)
        names << QStringLiteral("command6_%1").arg(k);
    return names;
}

// One screen's Tab round: the test opens `screen` and checks that Tab visits `round` in order and
// wraps.
struct TabCase {
    const char* name;
    ScreenId screen;
    // The whole round from where the focus starts, given the shown window.
    std::function<QStringList(FormWindow*)> round;
};

// googletest prints a parameter through PrintTo when a case fails; printing the name keeps the
// message readable.
void PrintTo(const TabCase& c, std::ostream* os) {
    *os << c.name;
}

// The end of the round shared by the mole and reaction screens: twenty calculator keys in the
// order Tab reaches them, then six buttons.
const QStringList calculatorTail =
    keys({11, 12, 13, 14, 7, 8, 9, 15, 4, 5, 6, 16, 1, 2, 3, 17, 0, 18, 10, 19}) +
    QStringList{"Command8", "Command3", "Command4", "Command5", "Command1", "Command2"};

const TabCase tabCases[] = {
    {"menu", ScreenId::Menu, [](FormWindow*) { return members(QStringLiteral("Command"), 1, 5); }},
    {"formula", ScreenId::Formula,
     [](FormWindow*) {
         // Both halves of the table, one after the other; then the buttons
         // below; then the palette row by row, 終了 and メニュー.
         return members(QStringLiteral("Image4_"), 1, 10) +
                QStringList{"Command1", "Command2", "Command3", "Command4"} +
                members(QStringLiteral("Image2_"), 1, 26) + QStringList{"Command5", "command6"};
     }},
    {"coefficient", ScreenId::Coefficient,
     [](FormWindow* w) {
         // 原子数消去 is hidden, as 次 is.
         const int boxes = static_cast<coefficient::CoefficientForm*>(w)->rules().boxCount();
         // The number of coefficient boxes comes from the loaded problem, so this round is built
         // from the window rather than fixed: the boxes first, then the eight pad keys, then the
         // buttons.
         return members(QStringLiteral("Image2_"), 1, boxes) +
                members(QStringLiteral("Image4_"), 1, 8) +
                QStringList{"Command3", "Command4", "Command5", "command6", "Command1", "Command2"};
     }},
    {"mole", ScreenId::Mole,
     [](FormWindow*) { return members(QStringLiteral("Image9_"), 1, 5) + calculatorTail; }},
    {"reaction", ScreenId::Reaction,
     [](FormWindow* w) {
         // The table row by row: moles, volumes, masses, across the substances.
         const auto& rules = static_cast<reaction::ReactionForm*>(w)->rules();
         // Cells are numbered down each column, three to a column, as c = (column - 1) * 3 + row,
         // so row 2 gives 2, 5, 8, 11. Cells the rules leave unused are left out of the round.
         QStringList cells;
         for (int row = 1; row <= 3; ++row)
             for (int column = 1; column <= 4; ++column)
                 if (const int c = (column - 1) * 3 + row; rules.cellUsed(c))
                     cells << QStringLiteral("Image9_%1").arg(c);
         return cells + calculatorTail;
     }},
    {"ionTable", ScreenId::IonTable,
     [](FormWindow*) {
         return QStringList{"Command1", "Command2"};
     }},
    {"formulaHowTo", ScreenId::FormulaHowTo, [](FormWindow*) { return QStringList{"Command2"}; }},
    {"moleHowTo", ScreenId::MoleHowTo, [](FormWindow*) { return QStringList{"Command1"}; }},
};

class TabTest : public KeyboardFixture, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, GoesRoundTheWindowInReadingOrderAndBack) {
    const TabCase& c = GetParam();
    ASSERT_NE(navigator.show(c.screen), nullptr) << errors.join(u' ').toStdString();
    FormWindow* window = waitActive(c.screen);
    const QStringList round = c.round(window);
    // The first entry is where the window puts the focus on showing, so round.first() must name
    // that control.
    QStringList seen{focused()};
    // One Tab per control: n presses give n + 1 entries, and the last must be the first again.
    for (qsizetype i = 0; i < round.size(); ++i) {
        press(Qt::Key_Tab);
        seen << focused();
    }
    EXPECT_EQ(seen, round + QStringList{round.first()}) << "and round to the start again";
    // From the start, Shift+Tab goes backwards round the wrap to the last control.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), round.last());
    EXPECT_EQ(QApplication::activeWindow(), window) << "the focus never leaves the window";
}

// Each case is named after its `name`, which googletest requires to hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, TabTest, ::testing::ValuesIn(tabCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ArrowCase {
    const char* name;
    ScreenId screen;
    const char* from;
    Qt::Key key;
    const char* to;
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case puts the focus on `from`, presses one arrow and expects the focus on `to`. Where `to`
// equals `from`, the key must leave the focus where it is: at the end of a group, or on a control
// in no group. The menu's Up from its first button goes round to the last, unlike the groups.
const ArrowCase arrowCases[] = {
    {"palette_right", ScreenId::Formula, "Image2_1", Qt::Key_Right, "Image2_2"},
    {"palette_down", ScreenId::Formula, "Image2_5", Qt::Key_Down, "Image2_18"},
    {"palette_right_off_the_row", ScreenId::Formula, "Image2_13", Qt::Key_Right, "Image2_14"},
    {"rows_down_the_half", ScreenId::Formula, "Image4_1", Qt::Key_Down, "Image4_2"},
    {"rows_across_the_halves", ScreenId::Formula, "Image4_3", Qt::Key_Right, "Image4_8"},
    {"rows_stop_at_the_bottom", ScreenId::Formula, "Image4_5", Qt::Key_Down, "Image4_5"},
    {"buttons_are_no_group", ScreenId::Formula, "Command2", Qt::Key_Right, "Command2"},
    {"pad_right", ScreenId::Coefficient, "Image4_4", Qt::Key_Right, "Image4_5"},
    {"pad_stops_at_its_end", ScreenId::Coefficient, "Image4_8", Qt::Key_Right, "Image4_8"},
    {"boxes_right", ScreenId::Coefficient, "Image2_1", Qt::Key_Right, "Image2_2"},
    {"keypad_right", ScreenId::Mole, "command6_7", Qt::Key_Right, "command6_8"},
    {"keypad_down", ScreenId::Mole, "command6_7", Qt::Key_Down, "command6_4"},
    {"keypad_up_from_0", ScreenId::Mole, "command6_0", Qt::Key_Up, "command6_1"},
    {"keypad_down_from_equals", ScreenId::Mole, "command6_17", Qt::Key_Down, "command6_19"},
    {"sheet_down", ScreenId::Mole, "Image9_1", Qt::Key_Down, "Image9_2"},
    {"sheet_to_the_power_box", ScreenId::Mole, "Image9_2", Qt::Key_Right, "Image9_3"},
    {"table_down_a_column", ScreenId::Reaction, "Image9_1", Qt::Key_Down, "Image9_2"},
    {"table_across_a_row", ScreenId::Reaction, "Image9_1", Qt::Key_Right, "Image9_4"},
    {"menu_down", ScreenId::Menu, "Command1", Qt::Key_Down, "Command2"},
    {"menu_up_round_to_the_end", ScreenId::Menu, "Command1", Qt::Key_Up, "Command5"},
};

class ArrowKeyTest : public KeyboardFixture, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowKeyTest, MovesWithinTheGroup) {
    const ArrowCase& c = GetParam();
    ASSERT_NE(navigator.show(c.screen), nullptr);
    waitActive(c.screen);
    QWidget* from = control(c.screen, QString::fromLatin1(c.from));
    ASSERT_NE(from, nullptr);
    // The focus is set directly, so each case tests the arrow alone and not the Tab order.
    from->setFocus();
    press(c.key);
    EXPECT_EQ(focused(), QString::fromLatin1(c.to));
}

INSTANTIATE_TEST_SUITE_P(Screens, ArrowKeyTest, ::testing::ValuesIn(arrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

class KeyboardTest : public KeyboardFixture {
protected:
    // The text of Label1, which the calculator cases read as the display.
    QString display(ScreenId id) {
        return control<widgets::TextLabel>(id, QStringLiteral("Label1"))->text();
    }
};

// Escape on `reference`, opened over `practice`, must leave exactly `after` loaded, in the order
// loadedScreens reports, without ending the program.
struct EscapeCase {
    const char* name;
    ScreenId practice;  // opened first
    ScreenId reference; // opened over it
    std::vector<ScreenId> after;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

// The formula how-to goes back to the ion table, as its back button does, so both the formula
// screen and the ion table remain.
const EscapeCase escapeCases[] = {
    {"ionTable_back_to_the_formula_screen",
     ScreenId::Formula,
     ScreenId::IonTable,
     {ScreenId::Formula}},
    {"formulaHowTo_back_to_the_ion_table",
     ScreenId::Formula,
     ScreenId::FormulaHowTo,
     {ScreenId::Formula, ScreenId::IonTable}},
    {"coefficientHowTo",
     ScreenId::Coefficient,
     ScreenId::CoefficientHowTo,
     {ScreenId::Coefficient}},
    {"moleHowTo", ScreenId::Mole, ScreenId::MoleHowTo, {ScreenId::Mole}},
    {"reactionHowTo", ScreenId::Reaction, ScreenId::ReactionHowTo, {ScreenId::Reaction}},
};

class EscapeTest : public KeyboardTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, ClosesAReferenceScreenAsItsBackButtonDoes) {
    const EscapeCase& c = GetParam();
    ASSERT_NE(navigator.show(c.practice), nullptr);
    ASSERT_NE(navigator.show(c.reference), nullptr);
    waitActive(c.reference);
    press(Qt::Key_Escape);
    EXPECT_EQ(loadedScreens(), c.after);
    EXPECT_FALSE(ended);
}

INSTANTIATE_TEST_SUITE_P(ReferenceScreens, EscapeTest, ::testing::ValuesIn(escapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, EscapeOnAPracticeScreenLosesNothing) {
    auto* form = static_cast<formula::FormulaForm*>(navigator.show(ScreenId::Formula));
    ASSERT_TRUE(form);
    waitActive(ScreenId::Formula);
    press(Qt::Key_Return); // row 1 chosen
    // Escape on a practice screen must neither unload it nor undo work: the row chosen by Return
    // before it is still chosen.
    press(Qt::Key_Escape);
    EXPECT_EQ(loadedScreens(), std::vector<ScreenId>{ScreenId::Formula});
    EXPECT_EQ(form->rules().selectedRow(), 1);
}

TEST_F(KeyboardTest, SpaceOnAMenuButtonOpensItsExercise) {
    startAtTheMenu();
    // The menu starts with the focus on Command1; two Downs reach Command3, the mole exercise, and
    // Space clicks it.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    EXPECT_EQ(loadedScreens(), std::vector<ScreenId>{ScreenId::Mole});
}

// A key pressed after 5 has been typed into box 1; coefficient is what box 1 must then hold, with
// -1 meaning the 5 stays.
struct DigitCase {
    const char* name;
    Qt::Key key;
    int coefficient; // in box 1 afterwards; -1: as before
};

void PrintTo(const DigitCase& c, std::ostream* os) {
    *os << c.name;
}

// Of these cases, 1 and 8 replace the 5, 9 and 0 leave it, and Delete and Backspace clear the box
// to 0.
const DigitCase digitCases[] = {
    {"one", Qt::Key_1, 1},
    {"eight", Qt::Key_8, 8},
    {"nine_is_no_digit", Qt::Key_9, -1},
    {"zero_is_no_digit", Qt::Key_0, -1},
    {"delete", Qt::Key_Delete, 0},
    {"backspace", Qt::Key_Backspace, 0},
};

class DigitKeyTest : public KeyboardTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitKeyTest, WorksOnTheChosenBoxWhateverHasTheFocus) {
    const DigitCase& c = GetParam();
    auto* form = static_cast<coefficient::CoefficientForm*>(navigator.show(ScreenId::Coefficient));
    ASSERT_TRUE(form);
    waitActive(ScreenId::Coefficient);
    press(Qt::Key_Return); // box 1, where the focus starts
    press(Qt::Key_5);
    ASSERT_TRUE(tabTo(QStringLiteral("Command3"))); // 係数決定法, far from the pad
    press(c.key);
    EXPECT_EQ(form->rules().box(1).coefficient, c.coefficient < 0 ? 5 : c.coefficient);
    // None of these keys may click the focused 係数決定法 button, whose click loads the coefficient
    // how-to.
    EXPECT_FALSE(navigator.isLoaded(ScreenId::CoefficientHowTo));
}

INSTANTIATE_TEST_SUITE_P(Coefficient, DigitKeyTest, ::testing::ValuesIn(digitCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CalculationCase {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* display;
};

void PrintTo(const CalculationCase& c, std::ostream* os) {
    *os << c.name;
}

// Keypad keys arrive with Qt::KeypadModifier; the last case types with it to show that the
// calculator takes them as it takes the main keys.
const Qt::KeyboardModifiers plain = Qt::NoModifier;
const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
// Each case presses its keys in order and expects the display: 12 × 3 gives 36, 7 / 2 gives 3.5, 5
// − 8 gives -3, and 1.5 + 1 on the keypad gives 2.5.
const CalculationCase calculations[] = {
    {"times",
     {{Qt::Key_1, plain},
      {Qt::Key_2, plain},
      {Qt::Key_Asterisk, plain},
      {Qt::Key_3, plain},
      {Qt::Key_Equal, plain}},
     "36"},
    {"divide_with_a_point",
     {{Qt::Key_7, plain}, {Qt::Key_Slash, plain}, {Qt::Key_2, plain}, {Qt::Key_Equal, plain}},
     "3.5"},
    {"minus",
     {{Qt::Key_5, plain}, {Qt::Key_Minus, plain}, {Qt::Key_8, plain}, {Qt::Key_Equal, plain}},
     "-3"},
    {"plus_on_the_keypad",
     {{Qt::Key_1, keypad},
      {Qt::Key_Period, keypad},
      {Qt::Key_5, keypad},
      {Qt::Key_Plus, keypad},
      {Qt::Key_1, keypad},
      {Qt::Key_Equal, plain}},
     "2.5"},
};

class CalculatorKeyTest : public KeyboardTest,
                          public ::testing::WithParamInterface<CalculationCase> {};

TEST_P(CalculatorKeyTest, TypesOnTheCalculatorWhateverHasTheFocus) {
    const CalculationCase& c = GetParam();
    // Both screens carry the same calculator, so each case runs on each in turn.
    for (ScreenId id : {ScreenId::Mole, ScreenId::Reaction}) {
        ASSERT_NE(navigator.show(id), nullptr);
        waitActive(id);
        // On a key of the calculator itself, a typed digit is still the digit typed.
        control(id, QStringLiteral("command6_9"))->setFocus();
        for (const auto& [key, modifiers] : c.keys)
            press(key, modifiers);
        EXPECT_EQ(display(id), QString::fromLatin1(c.display));
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, CalculatorKeyTest, ::testing::ValuesIn(calculations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, ATabbedToButtonClicksAsTheMouseDoes) {
    ASSERT_NE(navigator.show(ScreenId::Coefficient), nullptr);
    waitActive(ScreenId::Coefficient);
    ASSERT_TRUE(tabTo(QStringLiteral("Command4"))); // 原子数表示
    // Return works as the click does: it hides the button, and its replacement takes the focus.
    press(Qt::Key_Return);
    EXPECT_TRUE(control(ScreenId::Coefficient, QStringLiteral("Command4"))->isHidden());
    EXPECT_EQ(focused(), QStringLiteral("Command8")) << "原子数消去 takes its place and the focus";
    // Return on 原子数消去 reverses it, and the focus goes back to 原子数表示.
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("Command4"));
    ASSERT_TRUE(tabTo(QStringLiteral("Command3"))); // 係数決定法
    press(Qt::Key_Return);
    // Return on 係数決定法 opens its how-to screen, as a click does.
    EXPECT_TRUE(navigator.isLoaded(ScreenId::CoefficientHowTo));
}

TEST_F(KeyboardTest, TheQuestionOfTheLoadStepIsSaidOnceTheWindowIsUp) {
    startAtTheMenu();
    press(Qt::Key_Down);
    // From Command1, Down reaches Command2, which opens the coefficient exercise.
    press(Qt::Key_Return);
    auto* form = static_cast<coefficient::CoefficientForm*>(waitActive(ScreenId::Coefficient));
    ASSERT_TRUE(form);
    // listen gathers the form's announcements into heard. The question must come only once, after
    // the window is active, with the problem number, the title and an arrow.
    listen(form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.isEmpty(); }, 5000));
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].startsWith(QStringLiteral("第1問 ") + form->rules().problem().title))
        << heard[0].toStdString();
    EXPECT_TRUE(heard[0].contains(QStringLiteral(" → ")));
}

TEST_F(KeyboardTest, EachActionIsOneMessageAndTheScoreSaysWhatItIs) {
    auto* form = static_cast<mole::MoleForm*>(navigator.show(ScreenId::Mole));
    ASSERT_TRUE(form);
    waitActive(ScreenId::Mole);
    listen(form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.isEmpty(); }, 5000)) << "the question";
    heard.clear();
    // Counts the boxes the problem leaves open to the learner, which the score message gives as
    // the number of questions.
    int open = 0;
    for (int b = 1; b <= 5; ++b)
        open += form->rules().box(b).given() ? 0 : 1;
    ASSERT_TRUE(tabTo(QStringLiteral("Command5")));
    press(Qt::Key_Return); // nothing filled: nothing judged, nothing said of it
    EXPECT_TRUE(heard.isEmpty()) << heard.join(u'|').toStdString();

    // The digit and the operator together produce a single message, the display reading 3.
    type(QStringLiteral("3"));
    press(Qt::Key_Asterisk);
    EXPECT_EQ(heard, QStringList{QStringLiteral("電卓の表示 3")});
    press(Qt::Key_Backspace); // 数値削除 with no box chosen
    EXPECT_EQ(heard.size(), 2);
    EXPECT_EQ(heard.last(), QStringLiteral("解答欄を選択した後、実行して下さい"));

    // The first box not given by the problem; its index chooses the tab target and the answer
    // typed.
    int first = 1;
    while (form->rules().box(first).given())
        ++first;
    ASSERT_TRUE(tabTo(QStringLiteral("Image9_%1").arg(first)));
    press(Qt::Key_Return);
    EXPECT_EQ(heard.size(), 3);
    EXPECT_TRUE(heard.last().endsWith(QStringLiteral(": 選択中"))) << heard.last().toStdString();
    ASSERT_TRUE(tabTo(QStringLiteral("command6_11"))); // AC
    press(Qt::Key_Return);
    // Types the box's rounded answer, so the judgement counts one correct answer.
    type(form->rules().box(first).answer.rounded);
    ASSERT_TRUE(tabTo(QStringLiteral("Command8")));
    press(Qt::Key_Return);
    ASSERT_TRUE(tabTo(QStringLiteral("Command5")));
    // Judging must add exactly one message, ending with the count of open boxes and the score; the
    // score label's accessible name must say the same.
    const qsizetype before = heard.size();
    press(Qt::Key_Return);
    EXPECT_EQ(heard.size(), before + 1);
    EXPECT_TRUE(heard.last().endsWith(QStringLiteral("%1 問中 1 問正解、得点 10").arg(open)))
        << heard.last().toStdString();
    EXPECT_EQ(control(ScreenId::Mole, QStringLiteral("Label6"))->accessibleName(),
              QStringLiteral("得点 10"));
}

TEST_F(KeyboardTest, TheMenuLooksTheSameWithItsFocusUntilAKeyIsPressed) {
    startAtTheMenu();
    FormWindow* menu = navigator.loaded(ScreenId::Menu);
    // Clears any earlier key use, so the focused control draws no ring. The menu must then grab
    // the same pixels with the focus as without it.
    widgets::setKeyboardInUse(false);
    ASSERT_EQ(focused(), QStringLiteral("Command1"));
    const QImage withFocus = menu->grab().toImage();
    QApplication::focusWidget()->clearFocus();
    EXPECT_EQ(menu->grab().toImage(), withFocus);

    // One Tab sets the flag again, and the ring makes the grab differ.
    press(Qt::Key_Tab);
    EXPECT_NE(menu->grab().toImage(), withFocus) << "the ring shows once a key is used";
}

// The message about bad data is a message box: Enter on its button closes it,
// and the menu is there with the focus.
TEST_F(KeyboardTest, TheMessageBoxClosesWithEnter) {
    // An empty folder as the data path leaves the formula screen's data unreadable, so a second
    // navigator working on it must report the error.
    QTemporaryDir empty;
    state.basePath = empty.path();
    shell::Navigator plain(state, clock, random, app::createScreen);
    plain.setQuitHandler([this] { ended = true; });
    QString title;
    QString button;
    // The error box runs its own event loop inside show(). A zero timer fires inside that loop,
    // records the box's title and the class of its focused control, and presses Return on that
    // control.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT here ends only this lambda; the checks on title and button below then
        // fail.
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        ASSERT_NE(box->focusWidget(), nullptr);
        button = box->focusWidget()->metaObject()->className();
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    });
    // show() returns once the box is closed, with the menu in place of the formula screen.
    FormWindow* menu = plain.show(ScreenId::Formula);
    EXPECT_EQ(title, QStringLiteral("問題データの誤り"));
    EXPECT_EQ(button, QStringLiteral("QPushButton"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->screenId(), ScreenId::Menu);
    EXPECT_TRUE(QTest::qWaitForWindowActive(menu));
    EXPECT_EQ(focused(), QStringLiteral("Command1"));
    EXPECT_FALSE(ended);
}

} // namespace
