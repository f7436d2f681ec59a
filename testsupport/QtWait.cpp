#include "testsupport/QtWait.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

namespace testsupport {

bool waitForRequestsRunningEvents(Zq::Http::HttpServer &server, size_t count, int timeoutMs)
{
    QEventLoop loop;
    // Listen before the first look, so a request landing in between still wakes the loop.
    // Removal waits for a running listener, so none touches the loop after this function.
    const uint64_t listener = server.addRequestListener(
        [&loop] { QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection); });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs < 0 ? 0 : timeoutMs);
    while (server.requestCount() < count && deadline.isActive())
        loop.exec();
    server.removeRequestListener(listener);
    return server.requestCount() >= count;
}

} // namespace testsupport
