#include "platform/tls/RTlsPolicyQt.h"

#include "platform/tls/RTlsPolicy.h"

#include <QFile>
#include <QSslCertificate>

namespace Zq::Tls {

QSslConfiguration qtConfiguration(QSslConfiguration base)
{
    base.setProtocol(QSsl::TlsV1_2OrLater);
    base.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const std::string extra = extraCaFile();
    if (!extra.empty()) {
        QList<QSslCertificate> roots = base.caCertificates();
        const QList<QSslCertificate> added =
            QSslCertificate::fromPath(QFile::decodeName(extra.c_str()), QSsl::Pem);
        for (const QSslCertificate &c : added)
            if (!roots.contains(c))
                roots.append(c);
        base.setCaCertificates(roots);
    }
    return base;
}

} // namespace Zq::Tls
