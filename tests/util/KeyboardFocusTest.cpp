// The controls from the keyboard, on small windows built here: tab order,
// arrows within a group, Space and Enter, the focus ring, the announcer.
#include "util/widgets/KeyboardFocus.h"

#include "util/widgets/Announcer.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/PictureButton.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

using widgets::Announcer;
using widgets::groupNeighbour;
using widgets::ImageBox;
using widgets::nextInTabOrder;
using widgets::PictureButton;
using widgets::tabOrder;

namespace {

// A window of six boxes "Image2_1".."Image2_6", three to a row, under a
// button "Command1" and above a button "Command2".
class GroupWindow {
public:
    // Box k sits in column (k-1)%3 and row (k-1)/3: for box 5, 4%3 = 1 and 4/3 = 1, so it sits at
    // x = 60, y = 80. The buttons at y 5 and y 150 lie above and below both rows, which gives the
    // tab order Command1, the six boxes, then Command2.
    GroupWindow() : window(std::make_unique<QWidget>()) {
        window->resize(300, 200);
        top = new PictureButton(window.get(), QStringLiteral("Command1"), {10, 5, 80, 20},
                                QStringLiteral("上"));
        for (int k = 1; k <= 6; ++k) {
            auto* box = new ImageBox(window.get(), QStringLiteral("Image2_%1").arg(k),
                                     {10 + 50 * ((k - 1) % 3), 40 + 40 * ((k - 1) / 3), 45, 35});
            // Only a clickable box takes the focus, as ControlKeyTest checks below, so every box
            // here is made clickable.
            box->setClickable(true);
        }
        bottom = new PictureButton(window.get(), QStringLiteral("Command2"), {10, 150, 80, 20},
                                   QStringLiteral("下"));
    }
    // Returns nullptr when no child has that name, so a box number out of 1..6 gives null.
    QWidget* get(const QString& name) const { return window->findChild<QWidget*>(name); }
    QWidget* box(int k) const { return get(QStringLiteral("Image2_%1").arg(k)); }
    // Maps null to "-", so a move that reaches nothing and an expected nowhere compare equal as
    // strings, and a failure prints names instead of pointers.
    QString nameOf(const QWidget* w) const { return w ? w->objectName() : QStringLiteral("-"); }

    // The window owns every control through Qt parentage and deletes them with it, so top and
    // bottom are plain non-owning pointers.
    std::unique_ptr<QWidget> window;
    PictureButton* top;
    PictureButton* bottom;
};

struct ArrowCase {
    const char* name;
    int from;
    Qt::Key key;
    int to; // 0: nowhere
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.name;
}

// Traced on the grid: box 3 ends the first row, so Right goes on to box 4, which starts the second
// row. Box 6 is the last box, so Right from it reaches nothing.
const ArrowCase arrowCases[] = {
    {"right_along_the_row", 1, Qt::Key_Right, 2},
    {"down_the_column", 2, Qt::Key_Down, 5},
    {"left_along_the_row", 6, Qt::Key_Left, 5},
    {"up_the_column", 4, Qt::Key_Up, 1},
    {"right_off_the_row_goes_on_to_the_next", 3, Qt::Key_Right, 4},
    {"left_off_the_row_goes_back_to_the_last", 4, Qt::Key_Left, 3},
    {"up_off_the_top_stays", 2, Qt::Key_Up, 0},
    {"down_off_the_bottom_stays", 5, Qt::Key_Down, 0},
    {"right_off_the_end_stays", 6, Qt::Key_Right, 0},
};

class ArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowTest, MovesToTheNearestMemberThatWay) {
    const ArrowCase& c = GetParam();
    GroupWindow w;
    QWidget* to = groupNeighbour(w.box(c.from), c.key);
    EXPECT_EQ(w.nameOf(to), c.to ? w.nameOf(w.box(c.to)) : QStringLiteral("-"));
}

// Each case's name becomes its test name, so a failure names the layout that broke.
INSTANTIATE_TEST_SUITE_P(Grid, ArrowTest, ::testing::ValuesIn(arrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An equation's boxes wrapped onto a second, longer line: right from the end
// of the first line reads on to the first box of the second, not to the box
// of the second line that happens to lie further right.
TEST(ArrowTest, AWrappedRowReadsOnInOrder) {
    QWidget window;
    window.resize(300, 200);
    // Box 2 ends the first line at x 60, and boxes 3 to 5 run x 10, 60, 110 on the second line.
    // Right from box 2 must reach box 3, not box 5, even though box 5 lies further right.
    const QRect places[] = {{10, 10, 45, 35},
                            {60, 10, 45, 35}, // □Na2CO3 + □HCl →
                            {10, 60, 45, 35},
                            {60, 60, 45, 35},
                            {110, 60, 45, 35}};
    for (int k = 1; k <= 5; ++k)
        (new ImageBox(&window, QStringLiteral("Image2_%1").arg(k), places[k - 1]))
            ->setClickable(true);
    const auto box = [&](int k) {
        return window.findChild<QWidget*>(QStringLiteral("Image2_%1").arg(k));
    };
    EXPECT_EQ(groupNeighbour(box(2), Qt::Key_Right), box(3));
    EXPECT_EQ(groupNeighbour(box(3), Qt::Key_Left), box(2));
    EXPECT_EQ(groupNeighbour(box(3), Qt::Key_Right), box(4));
    // Down still goes by column: box 4 at x 60 lies straight below box 2.
    EXPECT_EQ(groupNeighbour(box(2), Qt::Key_Down), box(4));
}

TEST(ArrowTest, HiddenMembersAndControlsOutsideTheGroupAreNotReached) {
    GroupWindow w;
    w.box(2)->hide();
    // With box 2 hidden, Right from box 1 passes over it to box 3. Up from box 4 still finds box 1
    // in its column.
    EXPECT_EQ(w.nameOf(groupNeighbour(w.box(1), Qt::Key_Right)), QStringLiteral("Image2_3"));
    EXPECT_EQ(groupNeighbour(w.box(4), Qt::Key_Up), w.box(1));
    EXPECT_EQ(groupNeighbour(w.top, Qt::Key_Down), nullptr); // no group of its own
}

TEST(TabOrderTest, ReadsTheWindowAndGoesRoundSkippingHiddenControls) {
    GroupWindow w;
    QStringList names;
    for (QWidget* c : tabOrder(w.window.get()))
        names << c->objectName();
    EXPECT_EQ(names, QStringList({"Command1", "Image2_1", "Image2_2", "Image2_3", "Image2_4",
                                  "Image2_5", "Image2_6", "Command2"}));

    w.box(5)->hide();
    // Box 5 is hidden, so the step from box 4 skips to box 6.
    EXPECT_EQ(nextInTabOrder(w.window.get(), w.box(4), true), w.box(6));
    EXPECT_EQ(nextInTabOrder(w.window.get(), w.bottom, true), w.top);    // round to the start
    EXPECT_EQ(nextInTabOrder(w.window.get(), w.top, false), w.bottom);   // and back
    EXPECT_EQ(nextInTabOrder(w.window.get(), nullptr, true), w.top);     // from nothing
    // A control that is hidden keeps its place in the order, so moving on from it still finds its
    // neighbour.
    EXPECT_EQ(nextInTabOrder(w.window.get(), w.box(5), true), w.box(6)); // from where it stood
}

TEST(TabOrderTest, AHiddenControlHandsTheFocusToTheOneShownInItsPlace) {
    GroupWindow w;
    auto* stand = new PictureButton(w.window.get(), QStringLiteral("Command3"), w.top->geometry(),
                                    QStringLiteral("代"));
    stand->hide();
    stand->show();
    w.top->hide();
    // From the hidden top, Tab goes to the control in the same place, not on to Image2_1.
    EXPECT_EQ(nextInTabOrder(w.window.get(), w.top, true), stand);
}

TEST(ControlKeyTest, SpaceAndEnterClickOnceAndOtherKeysGoToTheWindow) {
    GroupWindow w;
    int clicks = 0;
    QObject::connect(w.top, &PictureButton::clicked, [&] { ++clicks; });
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(w.top, key);
    // Each of the three keys clicks exactly once.
    EXPECT_EQ(clicks, 3);

    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w.top, &held);
    // An auto-repeated press, a Return with Control held and a letter all leave the count at
    // three. The letter is also not accepted, so it passes on to the window.
    EXPECT_TRUE(held.isAccepted()); // taken, but a held key clicks no more
    QKeyEvent withControl(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(w.top, &withControl);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w.top, &letter);
    EXPECT_FALSE(letter.isAccepted());
    EXPECT_EQ(clicks, 3);
}

TEST(ControlKeyTest, OnlyAClickableBoxTakesTheFocusAndItsKeys) {
    GroupWindow w;
    auto* box = static_cast<ImageBox*>(w.box(1));
    int clicks = 0;
    QObject::connect(box, &ImageBox::clicked, [&] { ++clicks; });
    // A clickable box takes StrongFocus and clicks on Space. When made unclickable it drops to
    // NoFocus and ignores Space.
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);

    box->setClickable(false);
    EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
}

// The colour of the pixel at (x, y) of w as drawn now.
QColor pixel(QWidget* w, int x, int y) {
    // grab paints the widget now into a pixmap, so this reads what a repaint would show and not
    // what is on the screen.
    return w->grab().toImage().pixelColor(x, y);
}

TEST(FocusRingTest, ShownFromAKeyPressUntilTheNextMousePress) {
    GroupWindow w;
    w.window->show();
    w.window->activateWindow(); // no window manager does it on a bare X server
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    // The keyboard-in-use flag is process-wide and may be left set by an earlier test, so it is
    // cleared before the face colour is taken.
    widgets::setKeyboardInUse(false);
    w.bottom->setFocus();
    ASSERT_TRUE(w.bottom->hasFocus());
    // Sampled at x 1, where the ring will be drawn, so the same pixel can be compared before and
    // after.
    const QColor face = pixel(w.bottom, 1, 10);

    // A Shift press alone, which clicks nothing, is enough to turn the ring on.
    QTest::keyClick(w.bottom, Qt::Key_Shift);
    EXPECT_TRUE(widgets::keyboardInUse());
    const QColor ring = pixel(w.bottom, 1, 10);
    EXPECT_NE(ring, face);
    EXPECT_GT(ring.red(), 200); // bright on the red face and on black
    EXPECT_GT(ring.green(), 200);
    EXPECT_EQ(pixel(w.bottom, 0, 10), ring) << "two pixels wide";
    EXPECT_EQ(pixel(w.bottom, 2, 10), QColor(Qt::black)) << "with a dark line inside";
    EXPECT_NE(pixel(w.top, 1, 10), ring) << "only the focused control";

    // The point (250, 100) lies right of every control, whose boxes end at x 155. So the press
    // lands on the bare window and still clears the flag and the ring.
    QTest::mousePress(w.window.get(), Qt::LeftButton, {}, QPoint(250, 100));
    QTest::mouseRelease(w.window.get(), Qt::LeftButton, {}, QPoint(250, 100));
    EXPECT_FALSE(widgets::keyboardInUse());
    EXPECT_EQ(pixel(w.bottom, 1, 10), face);
}

// Counts the Show events of a widget.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            ++shows;
        // Returns the base result so the Show event still reaches the announcer.
        return QObject::eventFilter(o, e);
    }
};

TEST(AnnouncerTest, IsANotificationShownAnewWithEachMessage) {
    QWidget window;
    window.resize(100, 100);
    auto* announcer = new Announcer(&window);
    window.show();
    ShowCounter counter;
    announcer->installEventFilter(&counter);
    QStringList said;
    QObject::connect(announcer, &Announcer::announced, [&](const QString& m) { said << m; });

    announcer->announce(QStringLiteral("係数1 正解"));
    announcer->announce(QStringLiteral("係数1 正解"));
    announcer->announce(QString());
    // The same text said twice is shown twice, so a screen reader hears both. An empty message
    // neither shows nor emits.
    EXPECT_EQ(counter.shows, 2);
    EXPECT_EQ(said, QStringList({"係数1 正解", "係数1 正解"}));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Notification);
    // The announcer reads out through the accessibility tree as a Notification, with the last
    // message as its name.
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("係数1 正解"));
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_EQ(announcer->size(), QSize(0, 0)) << "it takes no room on the screen";
}

} // namespace
