#pragma once

#include "bellquin_export.h"

class QPushButton;

// The minimise and close buttons of the kit's title strips, and of a page's
// own strip: the icon set's pictures in the title grey, blue under the
// pointer, flat, 16 px pictures on 24 px buttons, written for ratio 1.0 and
// grown by `ratio` (a sheet that sizes the buttons still decides).
BELLQUIN_EXPORT void dressTitleButtons(QPushButton *minimise, QPushButton *close, float ratio);
