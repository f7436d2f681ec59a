#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "bellquin_export.h"

// The one icon set of the three programs. Each icon is an SVG in
// platform/guikit/icons/, compiled in under :/quenlor/icons/<name>.svg and
// drawn in a single colour: its strokes and fills say "currentColor", which
// is replaced by the colour the caller asks for, so one file serves every
// state (normal, hover, pressed, disabled) and every skin colour. Style
// sheets name a file directly (url(:/quenlor/icons/<name>.svg)); those files
// are drawn in a fixed colour instead.
class BELLQUIN_EXPORT RSkinIcon
{
public:
    // The colours of a button's states; an invalid colour falls back to
    // `normal` (`checked` falls back to `active`).
    struct Colours
    {
        QColor normal;
        QColor active; // hovered or pressed
        QColor disabled;
        QColor checked; // a checkable button that is on
    };

    // ":/quenlor/icons/<name>.svg".
    static QString resourcePath(const QString &name);
    static bool exists(const QString &name);

    // `name` drawn in `colour` at `size` device-independent pixels for a
    // screen of `devicePixelRatio`; a null pixmap (and a log line) for an
    // icon the set does not have.
    static QPixmap pixmap(const QString &name, const QSize &size, const QColor &colour,
                          qreal devicePixelRatio = 1.0);

    // An icon with a pixmap per state (normal, active, disabled) at 1x and 2x.
    static QIcon icon(const QString &name, const QSize &size, const Colours &colours);

    // A checkable button's icon: `offName` when unchecked, `onName` when
    // checked (microphone muted or not, camera, hand, share).
    static QIcon toggleIcon(const QString &offName, const QString &onName, const QSize &size,
                            const Colours &colours);

    // The home window's navigation entry of `name`: its normal, hovered and
    // pressed pictures (grey, then the home window's blue), in the order the
    // navigation takes a page's icons.
    static QList<QIcon> navigationIcons(const QString &name, const QSize &size);
};
