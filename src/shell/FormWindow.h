#pragma once

#include "ScreenId.h"

#include <QWidget>

#include <functional>
#include <map>

namespace shell {

class Navigator;

// A screen's window: its caption, fixed client size, black background, the
// program icon and a centred place. The object name is the screen's form
// name (化学式, メニュー …). Subclasses build their controls in their
// constructor and read their data in load().
//
// From the keyboard: Tab and Shift+Tab go round the window's controls in
// reading order, never leaving it; a screen binds its own keys to what its
// controls do; the focus starts on the screen's start control (else the
// first control in reading order) when the window is shown.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(Navigator& navigator, ScreenId id, const QString& formName, const QString& caption,
               QSize clientSize);

    ScreenId screenId() const { return id_; }
    // The load step: read data files and pose the first question. May throw
    // DataError; the navigator then discards the screen.
    virtual void load() {}

    // The key (a Qt::Key, whatever shift or keypad gives it) does action,
    // whichever control has the focus, unless that control uses the key
    // itself (Space, Enter, the arrows in a group). A key held down acts once.
    void bindKey(int key, std::function<void()> action);
    // Where the focus starts: the control to answer first.
    void setStartControl(QWidget* control) { startControl_ = control; }
    // Puts the focus on the start control, or on the first control in reading order.
    void focusStart();

signals:
    // The pointer moved over the window's bare background, outside every control.
    void backgroundPointerMoved();

protected:
    Navigator& navigator() { return navigator_; }
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    Navigator& navigator_;
    ScreenId id_;
    std::map<int, std::function<void()>> keys_;
    QWidget* startControl_ = nullptr;
};

} // namespace shell
