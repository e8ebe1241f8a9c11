// The mole screen through its widgets, offscreen: one question solved with
// the calculator's keys and 解答転送.
#include "mole/MoleForm.h"

#include "MoleTestSupport.h"
#include "mole/MoleArt.h"
#include "mole/MoleGeometry.h"
#include "support/ScreenFixture.h"
#include "support/ShownPath.h"
#include "util/MaterialPath.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/TextLabel.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>
#include <vector>

using mole::MoleForm;
using shell::ScreenId;
using util::materialPath;
using widgets::ImageBox;
using widgets::TextLabel;

namespace {

class MoleFormTest : public ScreenFixture {
protected:
    // The result is cast to MoleForm because ScreenId::Mole is expected to show that form.
    MoleForm* open() { return static_cast<MoleForm*>(navigator.show(ScreenId::Mole)); }

    template <class T = QWidget> T* get(const QString& name) {
        // A missing control records a failure naming it, but the null pointer is still returned to
        // the caller.
        T* w = control<T>(ScreenId::Mole, name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(const QString& name) {
        // The click lands 4 pixels in from the control's top-left corner.
        QTest::mouseClick(get(name), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // Types a number on the calculator: digits and the point.
    void type(const QString& number) {
        // '.' maps to command6_10 and each digit d maps to command6_d. For example, "11.2" clicks
        // command6_1, command6_1, command6_10 and command6_2.
        for (QChar c : number)
            click(QStringLiteral("command6_%1").arg(c == u'.' ? 10 : c.digitValue()));
    }
    // Label2_b holds box b's text and Image9_b holds its frame picture.
    QString text(int b) { return get<TextLabel>(QStringLiteral("Label2_%1").arg(b))->text(); }
    QString frame(int b) {
        return get<ImageBox>(QStringLiteral("Image9_%1").arg(b))->picturePath();
    }
    QString framePicture(const char* name) {
        // The name is a state letter followed by a size digit. 2 is used for the power box 3 and 1
        // for the others, as in "y2" or "b1".
        return materialPath(state.basePath, QStringLiteral("\\モル\\枠\\%1.gif").arg(name));
    }
    QString display() { return get<TextLabel>(QStringLiteral("Label1"))->text(); }
    QString banner() {
        auto* label = get<TextLabel>(QStringLiteral("Label8"));
        // A hidden banner reads as an empty string, so a stale text on a hidden label does not
        // count as a message.
        return label->isHidden() ? QString() : label->text();
    }
    bool shown(const QString& name) { return !get(name)->isHidden(); }
};

TEST_F(MoleFormTest, ControlsLieWhereTheLayoutPutsThem) {
    ASSERT_TRUE(open());
    const struct {
        const char* name;
        QRect rect;
    } expected[] = {
        {"Image2", {12, 11, 607, 35}},     {"Image5", {12, 57, 556, 33}},
        {"Label3", {41, 64, 37, 23}},      {"Image4", {69, 101, 468, 328}},
        {"Image9_1", {241, 110, 95, 58}},  {"Image9_2", {241, 194, 95, 58}},
        {"Image9_3", {401, 177, 56, 35}},  {"Image9_4", {241, 278, 95, 58}},
        {"Image9_5", {241, 362, 95, 58}},  {"Label2_1", {245, 123, 88, 36}},
        {"Label2_2", {245, 208, 88, 36}},  {"Label2_3", {403, 180, 52, 28}},
        {"Label2_4", {245, 291, 88, 36}},  {"Label2_5", {245, 374, 88, 36}},
        {"Command8", {590, 386, 115, 35}}, {"Command3", {192, 445, 115, 35}},
        {"Command4", {343, 445, 115, 35}}, {"Command5", {491, 445, 115, 35}},
        {"command7", {650, 445, 54, 35}},  {"Frame1", {572, 97, 147, 336}},
    };
    for (const auto& e : expected)
        EXPECT_EQ(get(QString::fromLatin1(e.name))->geometry(), e.rect) << e.name;
    // 次 (command7) stays hidden until a question is finished.
    EXPECT_FALSE(shown(QStringLiteral("command7")));
}

// 次, 終了 and メニュー wear red plates on this screen; 計算方法, 数値削除 and
// 解答判定 blue ones.
TEST_F(MoleFormTest, ButtonFacesHaveTheScreensColours) {
    ASSERT_TRUE(open());
    const struct {
        const char* name;
        bool red;
    } buttons[] = {{"command7", true},  {"Command1", true},  {"Command2", true},
                   {"Command3", false}, {"Command4", false}, {"Command5", false}};
    for (const auto& b : buttons) {
        // The plate is sampled at a tenth of the width plus 2, halfway down; a 115×35 button is
        // sampled at (13, 17). Red means the red channel is more than twice both green and blue,
        // and blue is tested the same way.
        const QImage face = get(QString::fromLatin1(b.name))->grab().toImage();
        // A point of the plate left of the label, clear of the border.
        const QColor plate = face.pixelColor(face.width() / 10 + 2, face.height() / 2);
        const bool red = plate.red() > 2 * plate.blue() && plate.red() > 2 * plate.green();
        const bool blue = plate.blue() > 2 * plate.red() && plate.blue() > 2 * plate.green();
        EXPECT_TRUE(b.red ? red : blue) << b.name << " " << plate.name().toStdString();
    }
}

// The lines between the rows of the answer sheet run between boxes: the
// raised power box of row B stands above its mantissa and no line crosses it.
TEST(MoleAnswerSheetTest, RowLinesCrossNoBox) {
    // The sheet is painted into an image of its own size, and the colour at (6, 30) is taken as
    // the margin. Every other row of x = 6 whose colour differs is counted as a line, and its y is
    // shifted by sheet.top() into form coordinates so it can be compared with frameRects. A line
    // thicker than one pixel would count more than once.
    const QRect sheet = mole::geometry::answerSheet.rect;
    QImage image(sheet.size(), QImage::Format_RGB32);
    {
        QPainter p(&image);
        mole::paintAnswerSheet(p, QRectF(QPointF(0, 0), sheet.size()));
    }
    // Down the sheet's left margin, where only the row lines are drawn.
    const QColor margin = image.pixelColor(6, 30);
    std::vector<int> lines;
    for (int y = 2; y < image.height() - 2; ++y)
        if (image.pixelColor(6, y) != margin)
            lines.push_back(y + sheet.top());
    ASSERT_EQ(lines.size(), 3u);
    for (int y : lines)
        for (int b = 1; b <= mole::boxCount; ++b) {
            const QRect box = mole::geometry::frameRects[b];
            EXPECT_FALSE(y >= box.top() && y <= box.bottom()) << "line " << y << " box " << b;
        }
}

TEST_F(MoleFormTest, QuestionStripAndGivenBoxes) {
    MoleForm* form = open();
    ASSERT_TRUE(form);
    const mole::MolePractice& rules = form->rules();
    const int s = rules.currentSubstance();
    // Image5 shows the strip picture of the current substance, and Label3 shows the question
    // number.
    EXPECT_EQ(get<ImageBox>(QStringLiteral("Image5"))->picturePath(),
              materialPath(state.basePath, QStringLiteral("\\モル\\問題\\m(%1).gif").arg(s)));
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("1"));
    const QString spoken = get(QStringLiteral("Image5"))->accessibleName();
    EXPECT_TRUE(spoken.startsWith(QStringLiteral("第1問 "))) << spoken.toStdString();
    EXPECT_TRUE(spoken.endsWith(QStringLiteral(") について空欄の値を求めよ")))
        << spoken.toStdString();
    // Given boxes have a yellow frame and a text. Open boxes have a white frame and no text. Box 3
    // uses the size-2 pictures.
    for (int b = 1; b <= 5; ++b) {
        const bool given = rules.box(b).given();
        const char* size = b == 3 ? "2" : "1";
        EXPECT_EQ(frame(b), framePicture((std::string(given ? "y" : "w") + size).c_str())) << b;
        EXPECT_EQ(text(b).isEmpty(), !given) << b;
    }
}

TEST_F(MoleFormTest, OneQuestionSolvedWithTheCalculator) {
    MoleForm* form = open();
    ASSERT_TRUE(form);
    const mole::MolePractice& rules = form->rules();

    // Transfer before choosing a box: the banner, and the calculator untouched.
    type(QStringLiteral("12"));
    click(QStringLiteral("Command8"));
    // The press happens with no box chosen, so only the banner appears; the display keeps 12 until
    // AC (command6_11) clears it.
    EXPECT_EQ(banner(), QStringLiteral("解答欄を選択した後、実行して下さい"));
    EXPECT_EQ(display(), QStringLiteral("12"));
    click(QStringLiteral("command6_11")); // AC

    int open = 0;
    int last = 0;
    // Each kind gives either box 1, boxes 2 and 3, box 4 or box 5, so at least three boxes stay
    // open, as the EXPECT_GE below checks.
    for (int b = 1; b <= 5; ++b) {
        if (rules.box(b).given())
            continue;
        ++open;
        last = b;
        click(QStringLiteral("Label2_%1").arg(b));
        EXPECT_EQ(frame(b), framePicture(b == 3 ? "b2" : "b1"));
        // Too many digits: refused, and the calculator starts again.
        type(QStringLiteral("1234567"));
        click(QStringLiteral("Command8"));
        EXPECT_EQ(banner(), QStringLiteral("解答の桁数が大きすぎます"));
        EXPECT_EQ(display(), QStringLiteral("0"));
        EXPECT_TRUE(text(b).isEmpty());

        // The route-1 answer is typed. A successful transfer fills the box and resets the display
        // to 0.
        const QString answer = rules.answers().rounded[static_cast<std::size_t>(b)];
        type(answer);
        click(QStringLiteral("Command8"));
        EXPECT_EQ(text(b), answer);
        EXPECT_EQ(display(), QStringLiteral("0"));
    }
    EXPECT_GE(open, 3);
    // The box just filled is read out with its row and text.
    const QString row = last == 5 ? QStringLiteral("D. 重さ") : QStringLiteral("C. 体積");
    EXPECT_EQ(get(QStringLiteral("Image9_%1").arg(last))->accessibleName(),
              row + QStringLiteral(": ") + text(last));

    // Judging turns every filled box green when it is right, and the score in Label6 rises by 10
    // for each correct box.
    click(QStringLiteral("Command5"));
    for (int b = 1; b <= 5; ++b) {
        if (!rules.box(b).given()) {
            EXPECT_EQ(frame(b), framePicture(b == 3 ? "g2" : "g1")) << b;
        }
    }
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label6"))->text(), QString::number(10 * open));
    EXPECT_TRUE(shown(QStringLiteral("command7")));
    EXPECT_TRUE(shown(QStringLiteral("Image8"))); // the 正/誤 legend

    // 次 hides itself and poses question 2. The score carries over and only the given boxes of the
    // new question hold text.
    click(QStringLiteral("command7"));
    EXPECT_FALSE(shown(QStringLiteral("command7")));
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("2"));
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label6"))->text(), QString::number(10 * open));
    for (int b = 1; b <= 5; ++b)
        EXPECT_EQ(text(b).isEmpty(), !rules.box(b).given()) << b;
}

TEST_F(MoleFormTest, PowerBoxIsReadWithItsRow) {
    MoleForm* form = open();
    ASSERT_TRUE(form);
    // The expected name depends on whether box 3 is given. A given box is read with its text; an
    // open box reads 選択中 once chosen and its text after a transfer.
    if (form->rules().box(3).given()) {
        EXPECT_EQ(get(QStringLiteral("Image9_3"))->accessibleName(),
                  QStringLiteral("B. 分子数 指数: ") + text(3));
        return;
    }
    click(QStringLiteral("Image9_3"));
    EXPECT_EQ(get(QStringLiteral("Image9_3"))->accessibleName(),
              QStringLiteral("B. 分子数 指数: 選択中"));
    type(QStringLiteral("23"));
    click(QStringLiteral("Command8"));
    EXPECT_EQ(get(QStringLiteral("Image9_3"))->accessibleName(),
              QStringLiteral("B. 分子数 指数: 23"));
}

TEST_F(MoleFormTest, HistoryOutlivesTheVisit) {
    ASSERT_TRUE(open());
    // The index drawn on the first visit stays marked in state.mole.questions after the screen is
    // unloaded. The second visit therefore draws another question, while its question count starts
    // again at 1.
    const int first =
        static_cast<MoleForm*>(navigator.loaded(ScreenId::Mole))->rules().questionIndex();
    navigator.show(ScreenId::Menu);
    navigator.unload(ScreenId::Mole);
    settle();
    MoleForm* again = open();
    ASSERT_TRUE(again);
    EXPECT_NE(again->rules().questionIndex(), first);
    EXPECT_TRUE(state.mole.questions.inUse(first));
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("1"));
}

// The screen does not open on bad data: the learner reads which file is at
// fault and is back at the menu.
class MoleScreenBadData : public ScreenFixture {};

TEST_F(MoleScreenBadData, BackAtTheMenuWithTheMessage) {
    moleTest::MoleMaterial m;
    // Nineteen masses are one too few, so loading fails. The fixture's error list should hold one
    // message naming the file, and the navigator should be back at the menu.
    m.write(moleTest::massesFile, QStringLiteral("44\n").repeated(19));
    state.basePath = m.base();
    navigator.show(ScreenId::Mole);
    settle();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(testSupport::shownPath(moleTest::massesFile)));
    EXPECT_FALSE(navigator.isLoaded(ScreenId::Mole));
    EXPECT_TRUE(navigator.isLoaded(ScreenId::Menu));
}

} // namespace
