#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include "bellquin_export.h"

// A person's head picture where the service gives none: the first
// character of the name in a filled circle.

// The name's first character, whole (a surrogate pair or a letter with its
// marks), in capitals; empty for a blank name.
BELLQUIN_EXPORT QString avatarInitial(const QString &name);

// A circle of `diameter` device-independent pixels filled with `fill`, the
// name's initial in bold white at its centre (the application's font), for
// a screen of `devicePixelRatio`.
BELLQUIN_EXPORT QPixmap avatarPixmap(const QString &name, int diameter, const QColor &fill,
                                     qreal devicePixelRatio = 1.0);
