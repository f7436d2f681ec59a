#include "testsupport/HttpServer.h"

#include "testsupport/TestCertificates.h"

#include <memory>

namespace testsupport {

namespace {

// Null for plain HTTP.
std::unique_ptr<Zq::Http::HttpServer::Identity> identityFor(HttpServer::Mode mode)
{
    if (mode == HttpServer::Mode::Http)
        return nullptr;
    const ServerCertificateKind kind =
        mode == HttpServer::Mode::Https            ? ServerCertificateKind::Trusted
        : mode == HttpServer::Mode::HttpsUntrusted ? ServerCertificateKind::SelfSigned
                                                   : ServerCertificateKind::WrongHost;
    const ServerIdentity id = serverIdentity(kind);
    // In the untrusted mode the authority handed out is still the test CA, which did not sign
    // the server's certificate. An empty one makes the server refuse to listen.
    return std::make_unique<Zq::Http::HttpServer::Identity>(Zq::Http::HttpServer::Identity{
        id.certificatePem, id.privateKeyPem, testCaCertificatePem()});
}

} // namespace

HttpServer::HttpServer(Mode mode)
    : HttpServer(mode, Family::IPv4)
{}

HttpServer::HttpServer(Mode mode, Family family)
    : Zq::Http::HttpServer(identityFor(mode).get(), 0, family)
{}

} // namespace testsupport
