#pragma once

// The coefficient screen's controls by name, for the click tests and the
// keyboard tests alike, over whichever screen fixture they run on.
#include "shell/ScreenId.h"
#include "util/MaterialPath.h"
#include "util/widgets/ImageBox.h"
#include "util/widgets/TextLabel.h"

#include <QString>

#include <gtest/gtest.h>

template <class Fixture> class CoefficientScreen : public Fixture {
protected:
    template <class T = QWidget> T* get(const QString& name) {
        T* w = this->template control<T>(shell::ScreenId::Coefficient, name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    widgets::ImageBox* box(int j) {
        return get<widgets::ImageBox>(QStringLiteral("Image2_%1").arg(j));
    }
    QString text(const QString& name) { return get<widgets::TextLabel>(name)->text(); }
    bool shown(const QString& name) { return !get(name)->isHidden(); }
    QString face(const QString& file) {
        return util::materialPath(this->state.basePath, QStringLiteral("\\係数\\数字\\") + file);
    }
};
