#pragma once

#include <QString>

#include "bellquin_export.h"

// A length written for ratio 1.0 at the display's ratio, rounded to the
// nearest pixel: the kit's boxes write their sheets and margins for 1.0.
inline int scaledLength(int pixels, float ratio)
{
    return static_cast<int>(static_cast<float>(pixels) * ratio + 0.5F);
}

// A style sheet written for ratio 1.0 at `ratio`: every length in pixels
// (font sizes, minimum sizes, radii, paddings) times the ratio, rounded, as
// the skins' HD sheets are drawn; hairlines (1 px) stay one pixel.
BELLQUIN_EXPORT QString scaledStyleSheet(const QString &sheet, double ratio);
