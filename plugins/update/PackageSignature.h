#pragma once

#include <QByteArray>
#include <QString>

namespace Fanlowe {

// The publisher's signature of an update package. The version check names
// the package (its address, version, size and SHA-256) and carries a
// detached Ed25519 signature ("packageSignature", base64) of its statement:
// those four facts, so that the bytes (through the digest) and what they are
// offered as are both the publisher's. Only a package whose statement the
// publisher's key signed is ever handed to the installer.
//
// The publisher's public key is a setting of the program folder:
// "/update/publisherkey" of config/davevo.ini names a PEM file (relative to
// the program folder, or absolute); QUENLOR_UPDATE_PUBLISHER_KEY names one
// in its place. Without a key no package is taken.
class PackageSignature
{
public:
    // The text a package's signature covers.
    static QByteArray statement(const QString &fileName, const QString &version, qint64 size,
                                const QString &sha256Hex);
    // The publisher's public key file, as configured (empty when none is).
    static QString publisherKeyFile();
    // Why the signature is not the publisher's over the statement (empty when
    // it is): no key configured, a key that does not read as Ed25519, no
    // signature, or one that does not verify.
    static QString refusal(const QByteArray &signature, const QByteArray &statement);
};

} // namespace Fanlowe
