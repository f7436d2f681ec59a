#pragma once

#include "platform/http/HttpServer.h"

namespace testsupport {

using HttpRequest = Zq::Http::HttpRequest;
using HttpResponse = Zq::Http::HttpResponse;

// The loopback HTTP server of platform/http with the identities a test asks for by name: the
// test CA's certificate for this machine, a self-signed one and one for another host, all made
// by TestCertificates.h. Everything else is the platform server's.
class HttpServer : public Zq::Http::HttpServer
{
public:
    enum class Mode {
        Http,
        Https,
        HttpsUntrusted /* self-signed, not from the test CA */,
        HttpsWrongHost /* CA-signed, for another host name */
    };

    // Never throws: when the certificates cannot be made or the server cannot listen,
    // listening() is false and errorText() says why.
    explicit HttpServer(Mode mode = Mode::Http);
    HttpServer(Mode mode, Family family);
    using Zq::Http::HttpServer::HttpServer; // (identity, port[, family])
};

} // namespace testsupport
