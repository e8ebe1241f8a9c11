/*
 * Tracks whether the keyboard is in use: an application-wide event filter turns this on at a key
 * press and off at a mouse press, and focus rings are drawn only while it is on. Tab order is
 * rebuilt from geometry on each call. Controls named as members of one group under one parent form
 * a block whose united rectangle is ordered with the others by readingOrder, then its members in
 * their own reading order. Arrow keys move within a group to the nearest member in the arrow's
 * direction. handleControlKey joins clicks and arrows for a control's keyPressEvent.
 */
#include "KeyboardFocus.h"

#include "ReadingOrder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace widgets {

namespace {

// One flag shared by every window; false at start, so no ring shows until a key is pressed.
bool inUse = false;

class KeyboardWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            setKeyboardInUse(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            setKeyboardInUse(false);
            break;
        default:
            break;
        }
        // Only observes; the event always goes on to its target.
        return QObject::eventFilter(watched, e);
    }
};

const QColor ringColour(255, 225, 0);

// "Image2_5" → "Image2"; empty for a name that is no group member's.
QString groupBase(const QWidget* w) {
    // The greedy capture takes everything before the last underscore and digits, so "A_1_2" gives
    // "A_1".
    static const QRegularExpression member(QStringLiteral("^(.+)_\\d+$"));
    const QRegularExpressionMatch m = member.match(w->objectName());
    return m.hasMatch() ? m.captured(1) : QString();
}

bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
}

QRect placeIn(const QWidget* window, const QWidget* w) {
    // Window coordinates, so controls under different parents can be compared.
    return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

// The rectangles of ws in window, in reading order.
std::vector<QWidget*> inReadingOrder(const QWidget* window, const std::vector<QWidget*>& ws) {
    std::vector<QRect> rects;
    rects.reserve(ws.size());
    for (const QWidget* w : ws)
        rects.push_back(placeIn(window, w));
    std::vector<QWidget*> ordered;
    for (int i : readingOrder(rects))
        ordered.push_back(ws[static_cast<std::size_t>(i)]);
    return ordered;
}

// Tab's controls of window, with `extra` placed among them even while it is
// hidden or takes no Tab.
std::vector<QWidget*> tabOrderWith(QWidget* window, QWidget* extra) {
    struct Block {
        const QWidget* parent;
        QString base; // empty: a control of its own
        std::vector<QWidget*> members;
        QRect rect;
    };
    std::vector<Block> blocks;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Only controls of this very window, not of windows opened from it, that take Tab and are
        // visible, or the extra one whatever its state.
        if (w->window() != window || !(w == extra || (takesTab(w) && w->isVisibleTo(window))))
            continue;
        const QString base = groupBase(w);
        // Members of the same group under the same parent share a block; a control with no group
        // base always gets a block of its own.
        auto it = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) {
            return !base.isEmpty() && b.base == base && b.parent == w->parentWidget();
        });
        if (it == blocks.end())
            it = blocks.insert(blocks.end(), Block{w->parentWidget(), base, {}, {}});
        it->members.push_back(w);
        // A block starts with a null rectangle, so its first union is just the first member's
        // place.
        it->rect = it->rect.united(placeIn(window, w));
    }
    std::vector<QRect> rects;
    for (const Block& b : blocks)
        rects.push_back(b.rect);
    std::vector<QWidget*> order;
    for (int i : readingOrder(rects)) {
        const std::vector<QWidget*> members =
            inReadingOrder(window, blocks[static_cast<std::size_t>(i)].members);
        order.insert(order.end(), members.begin(), members.end());
    }
    return order;
}

// The shown members of w's group, w among them.
std::vector<QWidget*> groupOf(const QWidget* w) {
    std::vector<QWidget*> members;
    const QString base = groupBase(w);
    const QWidget* parent = w->parentWidget();
    if (base.isEmpty() || !parent)
        return members;
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (groupBase(sibling) == base && takesTab(sibling) &&
            (sibling == w || sibling->isVisibleTo(parent)))
            members.push_back(sibling);
    return members;
}

} // namespace

bool keyboardInUse() {
    return inUse;
}

void setKeyboardInUse(bool on) {
    if (on == inUse)
        return;
    inUse = on;
    // The focused control is repainted at once, so its ring appears or goes away without waiting
    // for another change.
    if (QWidget* focused = QApplication::focusWidget())
        focused->update();
}

void installKeyboardFocus() {
    // The static guard makes a second call do nothing. The filter has qApp as parent, so it goes
    // when the application does.
    static KeyboardWatch* watch = nullptr;
    if (watch)
        return;
    watch = new KeyboardWatch(qApp);
    qApp->installEventFilter(watch);
}

bool showsFocusRing(const QWidget* w) {
    return inUse && w->hasFocus();
}

void paintFocusRing(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // A 2-pixel yellow frame on the outer edge, then a 1-pixel black one inside it, so the ring
    // shows on light and on dark pictures alike.
    p.setPen(QPen(ringColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r.adjusted(2.5, 2.5, -2.5, -2.5));
    p.restore();
}

std::vector<QWidget*> tabOrder(QWidget* window) {
    return tabOrderWith(window, nullptr);
}

QWidget* nextInTabOrder(QWidget* window, QWidget* from, bool forward) {
    // from is placed among the controls only when it lies inside window, even if it is hidden or
    // takes no Tab.
    const bool placed = from && from != window && window->isAncestorOf(from);
    const std::vector<QWidget*> order = tabOrderWith(window, placed ? from : nullptr);
    // A hidden from hands over to a control with exactly the same rectangle in the window.
    if (placed && !from->isVisibleTo(window)) {
        // A control that gives way to another in its place (原子数表示 to
        // 原子数消去) hands the focus to it.
        const QRect place = placeIn(window, from);
        for (QWidget* w : order)
            if (w != from && placeIn(window, w) == place)
                return w;
    }
    const auto n = static_cast<long>(order.size());
    const long at = static_cast<long>(std::find(order.begin(), order.end(), from) - order.begin());
    // When from is not in the order, Tab starts at the first control and Shift+Tab at the last; an
    // empty order gives null.
    if (at == n)
        return n == 0 ? nullptr : forward ? order.front() : order.back();
    // from alone: it keeps the focus only if it still takes Tab and is visible, for it may be
    // there only as the extra.
    if (n == 1)
        return takesTab(from) && from->isVisibleTo(window) ? from : nullptr;
    // Wraps at both ends: with 4 controls, going back from index 0 gives (0 − 1 + 4) % 4 = 3.
    return order[static_cast<std::size_t>((at + (forward ? 1 : -1) + n) % n)];
}

bool inGroup(const QWidget* w) {
    return !groupBase(w).isEmpty();
}

QWidget* groupNeighbour(const QWidget* from, int arrowKey) {
    const std::vector<QWidget*> members = groupOf(from);
    if (members.empty())
        return nullptr;
    // Parent coordinates do here, as every member shares from's parent.
    const QRect r = from->geometry();
    QWidget* best = nullptr;
    int bestScore = INT_MAX;
    for (QWidget* m : members) {
        if (m == from || !m->isVisibleTo(from->parentWidget()))
            continue;
        const QRect g = m->geometry();
        // Left and right stay in from's row: an equation's boxes wrapped onto
        // a second line read on in order, not to whatever lies further right.
        const bool sameRow = g.top() <= r.bottom() && g.bottom() >= r.top();
        if ((arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Right) && !sameRow)
            continue;
        const QPoint c = g.center();
        int ahead = 0; // how far beyond from's edge, in the arrow's direction
        int aside = 0; // how far off the arrow's line
        switch (arrowKey) {
        case Qt::Key_Right:
            ahead = c.x() - r.right();
            aside = std::abs(c.y() - r.center().y());
            break;
        case Qt::Key_Left:
            ahead = r.left() - c.x();
            aside = std::abs(c.y() - r.center().y());
            break;
        case Qt::Key_Down:
            ahead = c.y() - r.bottom();
            aside = std::abs(c.x() - r.center().x());
            break;
        case Qt::Key_Up:
            ahead = r.top() - c.y();
            aside = std::abs(c.x() - r.center().x());
            break;
        default:
            return nullptr;
        }
        // Members whose centre is not past from's edge in that direction are passed over.
        if (ahead <= 0)
            continue;
        // Distance off the line counts double. Going right, a box 40 ahead on the line scores 40,
        // and one 10 ahead but 20 aside scores 50, so the box on the line wins.
        const int score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = m;
        }
    }
    // Up and down with nothing ahead give null; only left and right fall back to reading order.
    if (best || (arrowKey != Qt::Key_Left && arrowKey != Qt::Key_Right))
        return best;
    // Nothing beside it: along the group's reading order, as a wrapped row reads.
    std::vector<QWidget*> shown;
    for (QWidget* m : members)
        if (m == from || m->isVisibleTo(from->parentWidget()))
            shown.push_back(m);
    const std::vector<QWidget*> order = inReadingOrder(from->parentWidget(), shown);
    const auto at = std::find(order.begin(), order.end(), from);
    if (arrowKey == Qt::Key_Right)
        return at + 1 < order.end() ? *(at + 1) : nullptr;
    return at > order.begin() ? *(at - 1) : nullptr;
}

bool handleControlKey(QWidget* control, QKeyEvent* e, const std::function<void()>& click) {
    // Keys with Ctrl, Alt or Meta are left for shortcuts.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Auto-repeat is swallowed without a click, so holding Space clicks once.
        if (!e->isAutoRepeat())
            click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Arrows on a control outside any group are left to others.
        if (!inGroup(control))
            return false;
        // Taken even when there is no neighbour, so an arrow at a group's end does not leave the
        // group.
        if (QWidget* next = groupNeighbour(control, e->key()))
            next->setFocus(Qt::TabFocusReason);
        return true;
    default:
        return false;
    }
}

} // namespace widgets
