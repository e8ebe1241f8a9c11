/*
 * Sets up one screen's window and routes its keyboard, focus, pointer and close events. The
 * constructor fixes the window's size and colours and centres it on the primary screen. Keys
 * registered with bindKey are run from keyPressEvent. showEvent and focusNextPrevChild place the
 * focus by reading order, which is worked out again on each move. Closing hands the window to the
 * navigator's forget, which drops it from the loaded screens and deletes it later.
 */
#include "FormWindow.h"

#include "Navigator.h"
#include "util/widgets/KeyboardFocus.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace shell {

FormWindow::FormWindow(Navigator& navigator, ScreenId id, const QString& formName,
                       const QString& caption, QSize clientSize)
    : QWidget(nullptr), navigator_(navigator), id_(id) {
    setObjectName(formName);
    setWindowTitle(caption);
    setAccessibleName(caption);
    setFixedSize(clientSize);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // Centred in the available area, so a 1920×1040 area at (0,0) with a 640×480 client puts
        // the window at (640, 280).
        move(avail.x() + (avail.width() - clientSize.width()) / 2,
             avail.y() + (avail.height() - clientSize.height()) / 2);
    }
}

void FormWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    // The close is always accepted; forget then ignores a window that is not the one registered
    // under this screen id.
    navigator_.forget(this);
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    // Moves over a child that does not track the pointer arrive here too;
    // only the bare background counts.
    if (childAt(e->position().toPoint()) == nullptr)
        emit backgroundPointerMoved();
}

void FormWindow::bindKey(int key, std::function<void()> action) {
    keys_[key] = std::move(action);
}

void FormWindow::focusStart() {
    // The start control counts only while it is visible within this window; otherwise the first
    // control going forward from none is used.
    QWidget* start = startControl_ && startControl_->isVisibleTo(this)
                         ? startControl_
                         : widgets::nextInTabOrder(this, nullptr, true);
    if (start)
        start->setFocus(Qt::OtherFocusReason);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    const auto it = keys_.find(e->key());
    // Ctrl, Alt or Meta with a bound key goes to the default handling instead; Shift is not
    // checked, so it does not block the binding.
    if (it == keys_.end() ||
        (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (!e->isAutoRepeat())
        it->second();
}

void FormWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window shown again keeps the focus it already had.
    if (!focusWidget())
        focusStart();
}

bool FormWindow::focusNextPrevChild(bool next) {
    // Reading order, worked out afresh: controls move and hide as questions change.
    QWidget* target = widgets::nextInTabOrder(this, focusWidget(), next);
    // With no control to move to, false reports that the focus did not move.
    if (!target)
        return false;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace shell
