#pragma once

// Material spoilt in a copy, then the exercise opened from the menu as a
// learner would.
#include "support/MaterialCopy.h"
#include "support/ScreenFixture.h"
#include "support/ShownPath.h"
#include "util/widgets/PictureButton.h"

#include <QTest>

#include <gtest/gtest.h>

namespace corruptTest {

using shell::ScreenId;

struct Exercise {
    const char* tag;
    ScreenId screen;
    const char* menuButton;
    QString folder;
};

inline const Exercise formula{"formula", ScreenId::Formula, "Command1", QStringLiteral("化学式")};
inline const Exercise coefficient{"coefficient", ScreenId::Coefficient, "Command2",
                                  QStringLiteral("係数")};
inline const Exercise mole{"mole", ScreenId::Mole, "Command3", QStringLiteral("モル")};
inline const Exercise reaction{"reaction", ScreenId::Reaction, "Command4",
                               QStringLiteral("反応量")};

class FromTheMenu : public ScreenFixture {
protected:
    void clickMenuButton(const Exercise& e) {
        auto* button =
            control<widgets::PictureButton>(ScreenId::Menu, QString::fromLatin1(e.menuButton));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // One message naming the file and the problem, and the menu in place of the exercise.
    void expectRefused(const Exercise& e, const QString& file, const QString& problem) {
        ASSERT_EQ(errors.size(), 1);
        const std::string message = errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(testSupport::shownPath(file))) << message;
        EXPECT_TRUE(errors[0].contains(problem)) << message;
        EXPECT_FALSE(navigator.isLoaded(e.screen));
        EXPECT_TRUE(navigator.isLoaded(ScreenId::Menu));
        EXPECT_FALSE(ended);
    }

    // The menu still works: with the file mended the exercise opens.
    void expectOpensOnceMended(const Exercise& e, const MaterialCopy& copy, const QString& file) {
        ASSERT_TRUE(copy.restore(file));
        clickMenuButton(e);
        EXPECT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(navigator.isLoaded(e.screen));
        EXPECT_FALSE(navigator.isLoaded(ScreenId::Menu));
    }
};

} // namespace corruptTest
