#pragma once

#include "testsupport/HttpServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the Qt event loop until `done` holds or the time is up; Qt sends requests and reads
// answers only while its loop runs.
inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

inline bool waitForRequests(const testsupport::HttpServer &server, size_t count,
                            int timeoutMs = 5000)
{
    return waitFor([&] { return server.requests().size() >= count; }, timeoutMs);
}
