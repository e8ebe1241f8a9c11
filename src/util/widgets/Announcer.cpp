/*
 * Builds a hidden, zero-size, click-through widget that turns each non-empty message into its
 * accessible name and shows itself again so a screen reader reads it.
 */
#include "Announcer.h"

namespace widgets {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setAccessibleName(QStringLiteral("お知らせ"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& message) {
    if (message.isEmpty())
        return;
    // Hidden first, so the show that follows is a fresh showing even while already visible.
    hide();
    setAccessibleName(message);
    show();
    emit announced(message);
}

} // namespace widgets
