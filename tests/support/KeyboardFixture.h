#pragma once

// The program worked from the keyboard alone: keys go where a keyboard's keys
// go, to the control with the focus (or the active window), and what a
// screen reader is told is recorded.
#include "practice/PracticeChrome.h"
#include "practice/PracticeScreen.h"
#include "support/ScreenFixture.h"
#include "util/widgets/Announcer.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

class KeyboardFixture : public ScreenFixture {
protected:
    // Shows the menu and waits until it has the focus, as at start-up.
    void startAtTheMenu() {
        navigator.show(shell::ScreenId::Menu);
        waitActive(shell::ScreenId::Menu);
    }

    // The window of a screen once it is the active one.
    shell::FormWindow* waitActive(shell::ScreenId id) {
        shell::FormWindow* w = navigator.loaded(id);
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(w, 3000));
        }
        return w;
    }

    // One key press and release, then the events it leads to.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr) << "no window takes keys";
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        settle();
    }
    // Digits and points on the keyboard.
    void type(const QString& text) {
        for (const QChar c : text)
            press(c == u'.' ? Qt::Key_Period : Qt::Key_0 + c.digitValue());
    }
    // The focused control's name.
    static QString focused() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // Tab until the named control has the focus; false when it never comes.
    bool tabTo(const QString& name) {
        for (int i = 0; i < 120 && focused() != name; ++i)
            press(Qt::Key_Tab);
        return focused() == name;
    }
    // Records what the screen tells a screen reader from now on.
    void listen(practice::PracticeScreen* screen) {
        ASSERT_NE(screen, nullptr);
        QObject::connect(screen->chrome().announcer(), &widgets::Announcer::announced,
                         [this](const QString& m) { heard << m; });
    }
    bool heardSomething(const QString& part) const {
        for (const QString& m : heard)
            if (m.contains(part))
                return true;
        return false;
    }

    QStringList heard;
};
