#pragma once

#include <functional>
#include <vector>

class QKeyEvent;
class QPainter;
class QRectF;
class QWidget;

namespace widgets {

// Whether the keyboard is in use: from a key press until the next mouse
// press. Only then does the focused control show its ring, so the screens
// look the same as ever to a learner with a mouse.
bool keyboardInUse();
void setKeyboardInUse(bool inUse);
// Follows the application's key and mouse presses for keyboardInUse(). Call
// once, after the application object exists.
void installKeyboardFocus();

// Whether w draws its focus ring now: it has the focus and the keyboard is in use.
bool showsFocusRing(const QWidget* w);
// The ring, inside r: a bright band with a dark line within it, so it shows
// on the black background and on every face.
void paintFocusRing(QPainter& p, const QRectF& r);

// The controls of a window that Tab reaches, in reading order: every shown,
// enabled control that takes the focus. A group (controls named "Image2_1",
// "Image2_2" … under one parent) and the keys of a panel are read whole, in
// their own reading order, where the group as a whole stands.
std::vector<QWidget*> tabOrder(QWidget* window);
// The control Tab (forward) or Shift+Tab leads to from `from`, wrapping
// round within the window. `from` may take no Tab (the legend) or have just
// been hidden: the order is then taken from where it stands, and a hidden
// control hands the focus to one shown in its very place. nullptr when the
// window has no control.
QWidget* nextInTabOrder(QWidget* window, QWidget* from, bool forward);
// Whether w is a member of a group ("Image2_5").
bool inGroup(const QWidget* w);
// The member of from's group that an arrow key leads to: the nearest one in
// that direction; Left and Right with none there go to the previous or next
// member in reading order, so a row that wraps is followed. nullptr when
// there is none, or when from belongs to no group.
QWidget* groupNeighbour(const QWidget* from, int arrowKey);

// What every clickable control does with a key: Space and Enter act as a
// click does (a key held down acts once), the arrows move within its group.
// Returns false for a key the control leaves to its window.
bool handleControlKey(QWidget* control, QKeyEvent* e, const std::function<void()>& click);

} // namespace widgets
