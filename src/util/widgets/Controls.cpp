/*
 * Applies a control's object name, geometry and, when non-empty, accessible name in one call.
 */
#include "Controls.h"

#include <QWidget>

namespace widgets {

void placeControl(QWidget* w, const QString& name, const QRect& rect,
                  const QString& accessibleName) {
    w->setObjectName(name);
    w->setGeometry(rect);
    if (!accessibleName.isEmpty())
        w->setAccessibleName(accessibleName);
}

} // namespace widgets
