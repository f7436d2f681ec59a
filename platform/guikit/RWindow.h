#pragma once

#include "bellquin_export.h"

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
};
