#include "platform/service/RServiceIdentity.h"

#include "platform/tls/RCertificateAuthority.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

namespace {

using Zq::Tls::RCertificateAuthority;

constexpr long kAuthorityDays = 3650;
constexpr long kServerDays = 30;

bool readAll(const QString &path, std::string &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = file.readAll().toStdString();
    return true;
}

bool writeFile(const QString &path, const std::string &text, QFile::Permissions permissions,
               QString &error)
{
    QSaveFile file(path);
    // The permissions are set before any byte of a key is written.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(permissions) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return QFile::setPermissions(path, permissions);
}

} // namespace

bool RServiceIdentity::ensure(const QString &dataDir, RServiceIdentity &out, QString &error)
{
    QDir dir(dataDir);
    if (!dir.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("cannot make the data folder %1").arg(dataDir);
        return false;
    }
    const QString caPath = dir.absoluteFilePath(QStringLiteral("ca.pem"));
    const QString caKeyPath = dir.absoluteFilePath(QStringLiteral("ca-key.pem"));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions readable = ownerOnly | QFile::ReadGroup | QFile::ReadOther;

    // The service and the call server may start together on a fresh folder:
    // one of them makes the authority (its key, then its certificate, each
    // renamed into place whole), the other waits and reads that one, so
    // that no one pairs a key of one with the certificate of the other.
    QLockFile lock(dir.absoluteFilePath(QStringLiteral("ca.lock")));
    if (!lock.lock()) {
        error = QStringLiteral("cannot lock %1").arg(caPath);
        return false;
    }
    RCertificateAuthority::Identity authority;
    const bool haveAuthority =
        readAll(caPath, authority.certificatePem) && readAll(caKeyPath, authority.privateKeyPem);
    if (!haveAuthority) {
        authority =
            RCertificateAuthority::makeAuthority("Quenlor Local Service CA", kAuthorityDays);
        if (authority.certificatePem.empty()) {
            error = QStringLiteral("cannot make the certificate authority");
            return false;
        }
        if (!writeFile(caKeyPath, authority.privateKeyPem, ownerOnly, error) ||
            !writeFile(caPath, authority.certificatePem, readable, error))
            return false;
    } else {
        // A key that others could read is made private again.
        QFile::setPermissions(caKeyPath, ownerOnly);
    }
    const RCertificateAuthority::Identity server = RCertificateAuthority::issueServer(
        authority, "localhost", RCertificateAuthority::localNames(), kServerDays);
    if (server.certificatePem.empty()) {
        error = QStringLiteral("cannot issue the server certificate from %1").arg(caPath);
        return false;
    }
    out.certificatePem = server.certificatePem;
    out.privateKeyPem = server.privateKeyPem;
    out.caPem = authority.certificatePem;
    out.caFile = caPath;
    return true;
}
