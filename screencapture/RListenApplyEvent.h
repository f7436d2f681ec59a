#pragma once

#include <QObject>

#include "talvox_export.h"

// Carries the window follow's decision, taken while a window event is being
// read, to the capture controller as a queued signal: the switch then runs
// later, outside the event handling. One per process.
class TALVOX_EXPORT RListenApplyEvent : public QObject
{
    Q_OBJECT
public:
    static RListenApplyEvent *instance();

signals:
    void signal_switchWindow(qint64 hwnd);

private:
    RListenApplyEvent() = default;
};
