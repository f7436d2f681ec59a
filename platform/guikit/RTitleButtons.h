#pragma once

#include "bellquin_export.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The minimise and close buttons of the kit's title strips, and of a page's
// own strip: the icon set's pictures in the title grey, blue under the
// pointer, flat, 16 px pictures on 24 px buttons, written for ratio 1.0 and
// grown by `ratio` (a sheet that sizes the buttons still decides).
BELLQUIN_EXPORT void dressTitleButtons(QPushButton *minimise, QPushButton *close, float ratio);

// What of a kit title strip grows with the screen's ratio: its buttons
// (dressTitleButtons), margins, height and title font. Lengths are written
// for ratio 1.0. A height the strip's window fixed itself stays, and the
// title grows from its inherited font, so applying again does not grow it
// twice; a window's sheet that names a size still decides.
class BELLQUIN_EXPORT RTitleStripScale
{
public:
    struct Parts
    {
        QWidget *strip;
        QHBoxLayout *layout;
        QLabel *title;
        QPushButton *minimise;
        QPushButton *close;
        int height; // at ratio 1.0
    };
    void apply(const Parts &parts, float ratio);

private:
    int m_height = 0; // the height the strip last gave itself
    bool m_titleGrown = false;
};
