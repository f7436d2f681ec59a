#pragma once

#include "bellquin_export.h"

class QPoint;
class QRect;
class QWidget;

// Window-flag helpers: each adds its flags to the widget's current ones.
class BELLQUIN_EXPORT RWindow
{
public:
    static void setFramelessWindowHint(QWidget *widget);
    static void setWindowStaysOnTopHint(QWidget *widget);
    static void setPopupFlag(QWidget *widget);
    // A tool window: no task-bar entry of its own.
    static void setToolFlag(QWidget *widget);

    // Whether the display blends translucent windows: on X11 a compositing
    // manager holds the _NET_WM_CM_S<screen> selection; without one the
    // transparent pixels of a window come out black. Other platforms (the
    // offscreen one of the tests, Wayland) always blend.
    static bool hasCompositingManager();
    // Makes the widget translucent where the display blends, so rounded
    // corners and shadows show; elsewhere it stays opaque and gets the
    // dynamic property "opaqueFrame" true, by which its style sheet draws a
    // square frame instead. Returns whether it is translucent.
    static bool setTranslucentWhenComposited(QWidget *widget);

    // Where a popup of the given size opens beside the anchor (a rectangle
    // in global coordinates): to its right, else to its left, top-aligned
    // with it, moved as little as needed to lie inside the available area
    // of the anchor's screen.
    static QPoint besidePosition(const QRect &anchor, const QRect &available, int width,
                                 int height);
    // Moves the popup beside the anchor on the anchor's screen.
    static void placeBeside(QWidget *popup, const QRect &anchor);
    // Shows a window again in front of the others: back from minimised,
    // raised and activated, wherever it was.
    static void showInFront(QWidget *window);
};
