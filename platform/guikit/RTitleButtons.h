#pragma once

#include "bellquin_export.h"

#include <QList>
#include <QRect>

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

// The one place of the title buttons (a settings button, minimise, maximise,
// close) in every frameless window of the main program and the player:
// square buttons of one size, one gap apart, the last one margin from the
// right and top edges of the window's title strip. Lengths at ratio 1.0.
struct BELLQUIN_EXPORT RTitleButtonPlace
{
    static constexpr int kSize = 24;
    static constexpr int kGap = 4;
    static constexpr int kRight = 6;
    static constexpr int kTop = 3;
    // The button `fromRight` places from the right (0: the close button) in
    // a strip `stripWidth` wide, in the strip's coordinates.
    static QRect rect(int fromRight, int stripWidth, float ratio);
};

// Keeps `buttons` (left to right; hidden ones leave no gap) at that place of
// `strip`, whatever layout or sheet held them before: they leave their
// layout, which keeps their room free, and are placed again whenever the
// strip is resized or one of them is shown or hidden.
BELLQUIN_EXPORT void placeTitleButtons(QWidget *strip, const QList<QPushButton *> &buttons,
                                       float ratio);
