#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

// Trust for Qt clients of the test servers: the test CA and nothing else, with peer and host
// name verification left on.
namespace testsupport {

// The process-wide test CA (the one HttpServer::caCertificatePem() returns).
QList<QSslCertificate> testCaCertificates();

// base with the test CA as its only CA, VerifyPeer and TLS 1.2 or later. Set it on a
// QNetworkRequest (or as the default configuration) to reach an Https HttpServer.
QSslConfiguration
testCaConfiguration(QSslConfiguration base = QSslConfiguration::defaultConfiguration());

} // namespace testsupport
