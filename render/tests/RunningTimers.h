#pragma once

#include <QAbstractEventDispatcher>
#include <QObject>

// Timers running for the object and everything it owns, so that a test can
// see a widget with nothing to do wake its thread for nothing.
inline int runningTimers(QObject &root)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    int running = dispatcher->registeredTimers(&root).size();
    for (QObject *child : root.findChildren<QObject *>())
        running += dispatcher->registeredTimers(child).size();
    return running;
}
