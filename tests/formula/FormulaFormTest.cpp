// The formula screen through its widgets, offscreen.
#include "formula/FormulaForm.h"

#include "FormulaTestSupport.h"
#include "GeneratedMaterial.h"
#include "formula/Compound.h"
#include "practice/PracticeChrome.h"
#include "support/ScreenFixture.h"
#include "util/MaterialPath.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/RectShape.h"
#include "util/widgets/TextLabel.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using formula::compoundName;
using formula::FormulaForm;
using shell::ScreenId;
using util::materialPath;
using widgets::ImageBox;
using widgets::RectShape;
using widgets::TextLabel;

namespace {

using namespace formulaTest;

// Fill colours a row's RectShape is expected to take: blue while the row is chosen, green or red
// once judging has marked it.
const QColor selectedBlue(0, 0, 150);
const QColor correctGreen(0, 200, 0);
const QColor wrongRed(255, 0, 0);

// Every helper finds a control of the formula screen by its object name through the fixture's
// control lookup, so the tests act only through widgets, as a user would.
class FormulaFormTest : public ScreenFixture {
protected:
    // The cast assumes the navigator's Formula screen is a FormulaForm; callers check the result
    // for null before using it.
    FormulaForm* open() { return static_cast<FormulaForm*>(navigator.show(ScreenId::Formula)); }

    // A missing control is recorded as a failure that names it, and the null pointer is still
    // returned; EXPECT is used because gtest's ASSERT macros work only in functions returning
    // void.
    template <class T = QWidget> T* get(const QString& name) {
        T* w = control<T>(ScreenId::Formula, name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Clicks at (4, 4), a point inside even the 15-pixel answer cells, so the press lands on the
    // named widget itself.
    void click(const QString& name) {
        QTest::mouseClick(get(name), Qt::LeftButton, {}, QPoint(4, 4));
    }
    void clickRow(int r) { click(QStringLiteral("Image4_%1").arg(r)); }
    // Chooses the row and clicks the palette entries of a glyph-code string.
    void enterCodes(int r, const QString& codes) {
        clickRow(r);
        for (qsizetype i = 0; i < codes.size(); i += 2)
            click(QStringLiteral("Image2_%1").arg(codes.mid(i, 2).toInt()));
    }
    RectShape* shape(int r) { return get<RectShape>(QStringLiteral("Shape1_%1").arg(r)); }
    // Answer cells are named with the row plus six: row 1 uses Image7_1 to Image7_11, and row 10
    // uses Image16_1 to Image16_11.
    ImageBox* cell(int r, int c) {
        return get<ImageBox>(QStringLiteral("Image%1_%2").arg(r + 6).arg(c));
    }
    // Builds the picture path expected for glyph n from the state's base path, so it can be
    // compared with ImageBox::picturePath.
    QString glyphPicture(int n) {
        return materialPath(state.basePath, QStringLiteral("\\化学式\\元素\\gen(%1).gif").arg(n));
    }
    // Uses isHidden rather than isVisible, because isVisible is false whenever an ancestor is not
    // shown, while isHidden reflects only whether the widget itself was hidden.
    bool shown(const QString& name) { return !get(name)->isHidden(); }
};

// Rectangles are parent-relative geometry. Palette entries step 45 pixels but are 46 wide, so
// neighbours share a column: Image2_13 sits at 21 + 12 × 45 = 561. Rows 1–5 start at x 21 and rows
// 6–10 at x 376. Answer cells step 14 with width 15, so Image7_11 sits at 216 + 10 × 14 = 356.
TEST_F(FormulaFormTest, ControlsLieWhereTheLayoutPutsThem) {
    ASSERT_TRUE(open());
    const struct {
        const char* name;
        QRect rect;
    } expected[] = {
        {"Image1", {21, 21, 586, 81}},      {"Image2_1", {21, 21, 46, 41}},
        {"Image2_13", {561, 21, 46, 41}},   {"Image2_14", {21, 61, 46, 41}},
        {"Image2_26", {561, 61, 46, 41}},   {"Image3", {21, 117, 711, 307}},
        {"Image4_1", {21, 143, 356, 58}},   {"Image4_4", {21, 309, 356, 58}},
        {"Image4_5", {21, 367, 356, 58}},   {"Image4_6", {376, 143, 356, 58}},
        {"Image4_7", {376, 198, 356, 58}},  {"Image4_9", {376, 310, 356, 58}},
        {"Label1_1", {49, 164, 161, 30}},   {"Label1_5", {49, 388, 161, 30}},
        {"Label1_6", {404, 164, 161, 30}},  {"Shape1_1", {211, 144, 166, 56}},
        {"Shape1_10", {566, 368, 166, 56}}, {"Image7_1", {216, 144, 15, 56}},
        {"Image7_11", {356, 144, 15, 56}},  {"Image11_2", {230, 368, 15, 56}},
        {"Image16_11", {711, 368, 15, 56}}, {"Command1", {158, 445, 115, 35}},
        {"Command2", {284, 445, 115, 35}},  {"Command3", {410, 445, 115, 35}},
        {"Command4", {536, 445, 115, 35}},
    };
    for (const auto& e : expected)
        EXPECT_EQ(get(QString::fromUtf8(e.name))->geometry(), e.rect) << e.name;
}

// The answer table is ruled all round: the right-hand rule runs down the
// body rows as it does beside the header.
TEST_F(FormulaFormTest, TheAnswerTableIsClosedOnTheRight) {
    // Column x 731 is the last pixel of Image3 (21 + 711 − 1) and of the right-hand rows (376 +
    // 356 − 1), so any fill reaching it would paint over the rule.
    FormulaForm* form = open();
    ASSERT_TRUE(form);
    // Row 6 judged wrong and row 7 chosen, as a learner leaves them.
    click(QStringLiteral("Image4_6"));
    // With row 6 chosen, palette entry 1 is entered and Command4 judges it, so the row takes a
    // judged fill.
    click(QStringLiteral("Image2_1"));
    click(QStringLiteral("Command4"));
    // Choosing row 7 after judging gives it the selected fill, so fills of both kinds border the
    // right-hand rule.
    click(QStringLiteral("Image4_7"));
    // grab() renders the form into a pixmap even offscreen, so its pixels can be read without a
    // visible window.
    const QImage screen = form->grab().toImage();
    // y 130 lies beside the header, above the first row at y 143; 300, 330 and 400 lie beside body
    // rows.
    for (int y : {130, 300, 330, 400}) {
        // The widget found here only labels a failure, telling which control covers the pixel.
        QWidget* over = form->childAt(731, y);
        EXPECT_EQ(screen.pixelColor(731, y), QColor(Qt::white))
            << "y " << y << " under " << (over ? over->objectName().toStdString() : "");
    }
}

// Symbols and parentheses read the same in tooltip and spoken name, but subscripts do not: entry
// 24 shows "2" and is spoken as a subscript 2, matching the codes 22 + digit that codesOf gives
// subscripts.
TEST_F(FormulaFormTest, PaletteEntriesSayWhatTheyAre) {
    ASSERT_TRUE(open());
    const struct {
        int n;
        const char* tooltip;
        const char* spoken;
    } expected[] = {{1, "アルミニウム", "アルミニウム"},
                    {22, "左カッコ", "左カッコ"},
                    {24, "2", "下付きの2"},
                    {26, "4", "下付きの4"}};
    for (const auto& e : expected) {
        QWidget* entry = get(QStringLiteral("Image2_%1").arg(e.n));
        EXPECT_EQ(entry->toolTip(), QString::fromUtf8(e.tooltip));
        EXPECT_EQ(entry->accessibleName(), QString::fromUtf8(e.spoken));
    }
    // Row areas are spoken with their circled row number.
    EXPECT_EQ(get(QStringLiteral("Image4_10"))->accessibleName(), QStringLiteral("解答欄⑩"));
}

// childAt returns the topmost child at a point, so finding the row area over the centres of the
// label, the shape and the first and last cells shows that the area lies above every part of its
// row and takes its clicks.
TEST_F(FormulaFormTest, EachRowAreaTakesTheClicksOfItsRow) {
    FormulaForm* form = open();
    ASSERT_TRUE(form);
    for (int r = 1; r <= 10; ++r) {
        QWidget* area = get(QStringLiteral("Image4_%1").arg(r));
        for (const QString& part :
             {QStringLiteral("Label1_%1").arg(r), QStringLiteral("Shape1_%1").arg(r),
              QStringLiteral("Image%1_1").arg(r + 6), QStringLiteral("Image%1_11").arg(r + 6)})
            EXPECT_EQ(form->childAt(get(part)->geometry().center()), area) << part.toStdString();
    }
}

// Every askable pair of the material is measured in the label's own font against its width, so
// whatever names a draw picks, none is cut off in a row label.
TEST_F(FormulaFormTest, EveryCompoundNameFitsItsLabel) {
    ASSERT_TRUE(open());
    auto* label = get<TextLabel>(QStringLiteral("Label1_1"));
    for (int n = 1; n <= material().pairCount(); ++n) {
        const QString name = compoundName(material(), material().pair(n));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(name), label->width())
            << name.toStdString();
    }
}

TEST_F(FormulaFormTest, OneFullSetFromFirstClickToNext) {
    FormulaForm* form = open();
    ASSERT_TRUE(form);
    // These names are kept so that the end of the set can show the next set brings none of them
    // back.
    QStringList firstNames;
    for (int r = 1; r <= 10; ++r) {
        firstNames << get<TextLabel>(QStringLiteral("Label1_%1").arg(r))->text();
        // Each label shows the name of the matching row of the form's rules.
        EXPECT_EQ(firstNames.back(), form->rules().row(r).name);
    }

    // Eight right, two wrong: the correct glyphs in the wrong order.
    for (int r = 1; r <= 10; ++r) {
        QString codes = form->rules().row(r).correctCode;
        // Rows 9 and 10 move their first two-digit code to the end: "1707" becomes "0717", the
        // same glyphs in the wrong order.
        if (r > 8)
            codes = codes.mid(2) + codes.left(2);
        enterCodes(r, codes);
    }
    // Row 10, entered last, is the chosen row and is shaded blue; choosing it took the shade from
    // row 9, which is left unfilled.
    EXPECT_EQ(shape(10)->fillColor(), selectedBlue);
    EXPECT_TRUE(shape(10)->isFilled());
    EXPECT_FALSE(shape(9)->isFilled());
    click(QStringLiteral("Command4"));
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(shape(r)->fillColor(), r <= 8 ? correctGreen : wrongRed) << r;
        EXPECT_TRUE(shape(r)->isFilled()) << r;
    }
    // Eight of ten rows right gives a score of 80.
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("80"));
    EXPECT_TRUE(shown(QStringLiteral("Image6")));
    // With rows still wrong, judging hides Command4, and the next button command7 stays hidden.
    EXPECT_FALSE(shown(QStringLiteral("Command4")));
    EXPECT_FALSE(shown(QStringLiteral("command7")));

    // Command4 returns only once the clock has moved on and the chrome's tick has run; the manual
    // clock is advanced and markTick is called directly.
    clock.advance(3);
    form->chrome().markTick();
    ASSERT_TRUE(shown(QStringLiteral("Command4")));
    for (int r = 9; r <= 10; ++r) {
        // Each wrong row is chosen again and emptied with Command2 before the correct codes go in,
        // because a wrong row keeps its glyphs.
        clickRow(r);
        click(QStringLiteral("Command2")); // 全式削除
        enterCodes(r, form->rules().row(r).correctCode);
    }
    click(QStringLiteral("Command4"));
    // All ten right gives 100, and only then does command7 appear.
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("100"));
    EXPECT_TRUE(shown(QStringLiteral("command7")));

    // command7 starts a new set: the score stays, every shape and cell is emptied, and new names
    // are drawn.
    click(QStringLiteral("command7"));
    EXPECT_FALSE(shown(QStringLiteral("command7")));
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("100"));
    QStringList newNames;
    for (int r = 1; r <= 10; ++r) {
        newNames << get<TextLabel>(QStringLiteral("Label1_%1").arg(r))->text();
        EXPECT_FALSE(shape(r)->isFilled()) << r;
        for (int c = 1; c <= 11; ++c)
            EXPECT_FALSE(cell(r, c)->hasPicture()) << r << "," << c;
    }
    for (const QString& name : newNames)
        EXPECT_FALSE(firstNames.contains(name))
            << name.toStdString(); // none of the last 101 comes back
}

// Na is a wide glyph, so its picture in cell 1 widens to 29 pixels, two 15-pixel cells overlapping
// by one; cell 2 stays empty and Cl goes into cell 3.
TEST_F(FormulaFormTest, WideGlyphPicturesReachOverTheNextCell) {
    ASSERT_TRUE(open());
    enterCodes(2, QStringLiteral("1707")); // Na, Cl
    EXPECT_EQ(cell(2, 1)->picturePath(), glyphPicture(17));
    EXPECT_EQ(cell(2, 1)->geometry(), QRect(216, 200, 29, 56));
    EXPECT_FALSE(cell(2, 2)->hasPicture());
    EXPECT_EQ(cell(2, 3)->picturePath(), glyphPicture(7));
    // A cell holding a glyph is spoken by the element's name.
    EXPECT_EQ(get(QStringLiteral("Image8_3"))->accessibleName(), QStringLiteral("塩素"));

    // Each Command3 takes back the last glyph and returns its cell to the 15-pixel width; cell 3
    // lies at 216 + 2 × 14 = 244.
    click(QStringLiteral("Command3")); // 一字削除
    EXPECT_FALSE(cell(2, 3)->hasPicture());
    EXPECT_EQ(cell(2, 3)->geometry(), QRect(244, 200, 15, 56));
    click(QStringLiteral("Command3"));
    EXPECT_FALSE(cell(2, 1)->hasPicture());
    EXPECT_EQ(cell(2, 1)->geometry(), QRect(216, 200, 15, 56));
}

TEST_F(FormulaFormTest, GlyphBeforeChoosingARowShowsTheBanner) {
    FormulaForm* form = open();
    ASSERT_TRUE(form);
    EXPECT_FALSE(shown(QStringLiteral("Label4")));
    // A palette click with no row chosen places nothing and brings up Label3 and the Label4
    // banner.
    click(QStringLiteral("Image2_5"));
    EXPECT_TRUE(shown(QStringLiteral("Label3")));
    ASSERT_TRUE(shown(QStringLiteral("Label4")));
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label4"))->text(),
              QStringLiteral("解答欄を選択した後、元素記号をクリックして下さい"));
    // Above the rows it lies over.
    QWidget* banner = get(QStringLiteral("Label4"));
    // childAt finding the banner at its own centre shows that it lies above the rows it covers.
    EXPECT_EQ(form->childAt(banner->geometry().center()), banner);
    for (int r = 1; r <= 10; ++r)
        EXPECT_FALSE(cell(r, 1)->hasPicture());

    // Deleting without a chosen row gives the banner a different message.
    click(QStringLiteral("Command3"));
    EXPECT_EQ(get<TextLabel>(QStringLiteral("Label4"))->text(),
              QStringLiteral("解答欄を選択した後、実行して下さい"));
}

TEST_F(FormulaFormTest, IonTableShowsTheChosenCompound) {
    FormulaForm* form = open();
    ASSERT_TRUE(form);
    clickRow(3);
    // Command1 opens the ion table for the chosen row, passing its compound name through the
    // shared state.
    click(QStringLiteral("Command1"));
    EXPECT_EQ(state.ionTableSubstance, form->rules().row(3).name);
    ASSERT_TRUE(navigator.isLoaded(ScreenId::IonTable));
    EXPECT_EQ(control<TextLabel>(ScreenId::IonTable, QStringLiteral("Label2"))->text(),
              QStringLiteral("物質は　") + form->rules().row(3).name + QStringLiteral("　です"));
    EXPECT_TRUE(navigator.isLoaded(ScreenId::Formula)); // stays underneath with its state
    EXPECT_EQ(form->rules().selectedRow(), 3);

    navigator.unload(ScreenId::IonTable);
    settle();
    // After the ion table is gone, judging clears the row choice, so a second Command1 passes an
    // empty name.
    click(QStringLiteral("Command4")); // judging leaves no row chosen
    click(QStringLiteral("Command1"));
    EXPECT_EQ(state.ionTableSubstance, QString());
}

TEST_F(FormulaFormTest, ANewSetStartsTheHighlightAfresh) {
    FormulaForm* form = open();
    ASSERT_TRUE(form);
    // Hovering over palette entry 5 gives it a picture, the hover highlight.
    QTest::mouseMove(get(QStringLiteral("Image2_5")), QPoint(5, 5));
    ASSERT_TRUE(get<ImageBox>(QStringLiteral("Image2_5"))->hasPicture());
    for (int r = 1; r <= 10; ++r)
        enterCodes(r, form->rules().row(r).correctCode);
    click(QStringLiteral("Command4"));
    click(QStringLiteral("command7"));
    // After a full set is judged and the next set begins, entry 5 has lost its highlight and both
    // hover indices of the chrome are back at 1.
    EXPECT_FALSE(get<ImageBox>(QStringLiteral("Image2_5"))->hasPicture());
    EXPECT_EQ(form->chrome().hover().highlighted(), 1);
    EXPECT_EQ(form->chrome().hover().hovered(), 1);
}

} // namespace
