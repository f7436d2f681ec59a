#pragma once

#include "platform/corelib/RMutex.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

// One reachability probe of the service, on a thread of its own: a TCP
// connection to the server address (host, and port when given, else 443),
// then to the proxy address when there is one. The addresses are fixed when
// it is made; its outcome is read with news() from any thread, under its
// lock. Destruction stops the probe and waits for its thread.
class RNetworkTest
{
public:
    struct News
    {
        int probed = 0;
        bool anyUnreachable = false;
        bool finished = false;
    };

    RNetworkTest(const QString &server, const QString &proxy);
    ~RNetworkTest();

    News news() const ZQ_EXCLUDES(m_lock);
    // Asks the probe to end and waits for its thread.
    void stop();

    // "host", "host:port", or a URL with a host; empty host: nothing.
    static bool splitAddress(const QString &address, QString &host, quint16 &port);

    RNetworkTest(const RNetworkTest &) = delete;
    RNetworkTest &operator=(const RNetworkTest &) = delete;

private:
    void run() ZQ_EXCLUDES(m_lock);

    const QStringList m_addresses;
    mutable Zq::RMutex m_lock;
    News m_news ZQ_GUARDED_BY(m_lock);
    std::atomic<bool> m_stop{false};
    // Started last, once everything it reads is in place.
    std::thread m_thread;
};
