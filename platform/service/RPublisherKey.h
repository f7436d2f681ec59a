#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "quenlorservicelib_export.h"

// The update publisher's key pair of the local service (Ed25519, through
// OpenSSL's EVP interfaces): made at the first start, the private key kept
// in a file of the owner's alone ("publisher-key.pem", 0600) and never
// printed or logged, the public key written beside it
// ("publisher-key.pub.pem") for the clients that are told to trust it. The
// service signs the update packages it offers with it.
//
// What is signed is the package's statement (packageStatement): its file
// name, version, size and SHA-256, so that the signature covers the bytes
// (through the digest) and what they are offered as.
class QUENLORSERVICELIB_EXPORT RPublisherKey
{
public:
    RPublisherKey();
    ~RPublisherKey();
    RPublisherKey(const RPublisherKey &) = delete;
    RPublisherKey &operator=(const RPublisherKey &) = delete;

    // Loads the key pair kept in `folder`, or makes one there; writes the
    // public key file anew. False with a reason otherwise (a private key file
    // that others may read, or that is no Ed25519 key, is refused).
    bool load(const QString &folder, QString &error);

    QString publicKeyFile() const { return m_publicFile; }
    QByteArray publicKeyPem() const { return m_publicPem; }
    // The detached signature (64 bytes) of `message`; empty when no key is
    // loaded.
    QByteArray sign(const QByteArray &message) const;

    static QString privateKeyName() { return QStringLiteral("publisher-key.pem"); }
    static QString publicKeyName() { return QStringLiteral("publisher-key.pub.pem"); }

private:
    struct Key;
    std::unique_ptr<Key> m_key;
    QString m_publicFile;
    QByteArray m_publicPem;
};

// The text a package's signature covers.
QUENLORSERVICELIB_EXPORT QByteArray packageStatement(const QString &fileName,
                                                     const QString &version, qint64 size,
                                                     const QString &sha256Hex);
