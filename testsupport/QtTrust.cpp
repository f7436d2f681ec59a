#include "testsupport/QtTrust.h"

#include "testsupport/TestCertificates.h"

#include <QByteArray>

namespace testsupport {

QList<QSslCertificate> testCaCertificates()
{
    const std::string pem = testCaCertificatePem();
    return QSslCertificate::fromData(QByteArray(pem.data(), static_cast<int>(pem.size())),
                                     QSsl::Pem);
}

QSslConfiguration testCaConfiguration(QSslConfiguration base)
{
    // Setting the list explicitly also stops Qt from loading the system roots on demand.
    base.setCaCertificates(testCaCertificates());
    base.setPeerVerifyMode(QSslSocket::VerifyPeer);
    base.setProtocol(QSsl::TlsV1_2OrLater);
    return base;
}

} // namespace testsupport
