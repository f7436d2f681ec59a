/*
 * Builds the exact bytes a package signature covers and verifies a signature over them with
 * OpenSSL. The caller passes the result of statement to refusal, which finds the key through
 * publisherKeyFile and answers with a reason, or with an empty string when the signature verifies.
 * The key file is read anew on each call.
 */
#include "plugins/update/PackageSignature.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace Fanlowe {

namespace {

// A public key file is small; anything larger is not one.
constexpr qint64 kMaxKeyFile = 16 * 1024;
constexpr int kSignatureBytes = 64;

} // namespace

QByteArray PackageSignature::statement(const QString &fileName, const QString &version, qint64 size,
                                       const QString &sha256Hex)
{
    // Field order, separators and the last newline are all signed: changing one invalidates
    // existing signatures. For a.zip, version 1.2 and size 10, the lines after the title are
    // a.zip, 1.2, 10 and the digest in lower case.
    return QByteArray("quenlor update package\n") + fileName.toUtf8() + '\n' + version.toUtf8() +
           '\n' + QByteArray::number(size) + '\n' + sha256Hex.toLower().toLatin1() + '\n';
}

QString PackageSignature::publisherKeyFile()
{
    QString file = qEnvironmentVariable("QUENLOR_UPDATE_PUBLISHER_KEY");
    if (file.isEmpty()) {
        Wendrill::RIniSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"));
        ini.setIniCodec("UTF-8");
        file = ini.value(QStringLiteral("/update/publisherkey")).toString();
    }
    // An empty name must stay empty: absoluteFilePath would turn it into the program folder, and
    // refusal could no longer tell that no key is set.
    if (file.isEmpty() || QFileInfo(file).isAbsolute())
        return file;
    return QDir(QString::fromStdString(Zq::RApp::appDir())).absoluteFilePath(file);
}

QString PackageSignature::refusal(const QByteArray &signature, const QByteArray &statement)
{
    const QString keyFile = publisherKeyFile();
    if (keyFile.isEmpty())
        return QStringLiteral("no publisher key is configured");
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxKeyFile)
        return QStringLiteral("the publisher key %1 cannot be read").arg(keyFile);
    const QByteArray pem = file.readAll();
    // The BIO reads pem in place without copying, so pem must outlive it.
    BIO *bio = BIO_new_mem_buf(pem.constData(), pem.size());
    EVP_PKEY *key = bio ? PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!key || EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        return QStringLiteral("the publisher key %1 is no Ed25519 public key").arg(keyFile);
    }
    // From here each outcome falls through to the EVP_PKEY_free at the end; an early return would
    // leak the key.
    QString why;
    if (signature.isEmpty()) {
        why = QStringLiteral("the package is not signed");
    } else if (signature.size() != kSignatureBytes) {
        why = QStringLiteral("the package signature is not the publisher's");
    } else {
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        // Ed25519 verifies the message itself: no digest of its own is named.
        const bool good =
            ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
            EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(signature.constData()),
                             size_t(signature.size()),
                             reinterpret_cast<const unsigned char *>(statement.constData()),
                             size_t(statement.size())) == 1;
        EVP_MD_CTX_free(ctx);
        if (!good)
            why = QStringLiteral("the package signature is not the publisher's");
    }
    EVP_PKEY_free(key);
    return why;
}

} // namespace Fanlowe
