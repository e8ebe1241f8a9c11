#pragma once

#include "shell/FormWindow.h"

namespace app {

// メニュー: the title and one button per exercise, and 終了. Up and Down
// move between the buttons as Shift+Tab and Tab do.
class MenuForm : public shell::FormWindow {
    Q_OBJECT
public:
    explicit MenuForm(shell::Navigator& navigator);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void open(shell::ScreenId id);
};

} // namespace app
