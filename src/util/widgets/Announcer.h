#pragma once

#include <QWidget>

namespace widgets {

// Says a message to a screen reader: what changed on the screen, where the
// change itself would pass unheard (a label shown or renamed is not read
// out). Assistive technology sees a notification, and a notification is read
// when it is shown; so each message shows the announcer anew. It takes no
// room and draws nothing.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // An empty message says nothing.
    void announce(const QString& message);

signals:
    void announced(const QString& message);
};

} // namespace widgets
