#pragma once

// The REST service of the fuzz targets over the REST client's operations: an
// HTTPS server on 127.0.0.1 (the test CA's certificate, which the process
// trusts as its only root, peer verification on) that answers every request
// with the input's answer, so the bytes reach the readers through the real
// exchange. An operation that pages on (the same answer every time) gets the
// answer a few times, then a refusal, and ends.

#include "testsupport/HttpServer.h"
#include "testsupport/QtTrust.h"

#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRazUvodaRestfulMgrV6.h"
#include "restclient/operations/RRestExchange.h"

#include "platform/corelib/RMutex.h"

#include <QSslConfiguration>

#include <cstdlib>
#include <string>

namespace fuzzsupport {

class FuzzRestService
{
public:
    // The exchanges of one input answered before the refusals.
    static constexpr int kAnswers = 6;

    FuzzRestService()
        : m_server(testsupport::HttpServer::Mode::Https)
    {
        if (!m_server.listening())
            std::abort();
        QSslConfiguration::setDefaultConfiguration(testsupport::testCaConfiguration());
        // A server that answers at once; the bound only ends a stuck input.
        RRestExchange::setReplyTimeoutMs(5000);
        m_server.setDefault([this](const Zq::Http::HttpRequest &) {
            Zq::RMutexLocker lock(m_lock);
            if (++m_exchanges > kAnswers)
                return Zq::Http::HttpResponse::json("{}", 503);
            return Zq::Http::HttpResponse::json(m_answer, m_status);
        });
        RRazUvodaRestfulMgr::setRestfulDomain(domain());
        RRazUvodaRestfulMgrV6::setRestfulDomain(domain());
    }

    std::string domain() const { return m_server.baseUrl(); }

    // The answer of the next exchanges, with its HTTP status.
    void answer(const std::string &body, int status)
    {
        Zq::RMutexLocker lock(m_lock);
        m_answer = body;
        m_status = status;
        m_exchanges = 0;
    }

private:
    // The server's connection threads read what the fuzzing thread sets.
    Zq::RMutex m_lock;
    std::string m_answer ZQ_GUARDED_BY(m_lock);
    int m_status ZQ_GUARDED_BY(m_lock) = 200;
    int m_exchanges ZQ_GUARDED_BY(m_lock) = 0;
    // Last, so that it stops (and its threads end) before what they read goes.
    testsupport::HttpServer m_server;
};

} // namespace fuzzsupport
