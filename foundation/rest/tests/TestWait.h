#pragma once

#include "testsupport/HttpServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// Runs the Qt event loop until `done` holds or the time is up; Qt sends requests and reads
// answers only while its loop runs.
inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 30000)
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
                            int timeoutMs = 30000)
{
    return waitFor([&] { return server.requests().size() >= count; }, timeoutMs);
}

// An answer held back until `gate` opens; `done` once it was written or the
// client had gone, so a test can go on knowing the server has no more to say.
inline testsupport::HttpResponse heldAnswer(const std::shared_ptr<std::atomic<bool>> &gate,
                                            const std::shared_ptr<std::atomic<bool>> &done,
                                            const std::string &body)
{
    testsupport::HttpResponse r;
    r.raw = [gate, done, body](const std::function<bool(const std::string &)> &write) {
        while (!gate->load() && write(std::string()))
            std::this_thread::yield();
        if (gate->load())
            (void)write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body);
        done->store(true);
    };
    return r;
}
