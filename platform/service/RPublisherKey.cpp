/*
 * Keeps an Ed25519 key pair in two PEM files and signs byte strings with it. Loading reads the
 * private file or makes it, derives the public key from the key then in memory, and sets the
 * members last. Signing yields an empty array until a load has succeeded. The statement builder is
 * separate from the key: its bytes are what a caller passes to be signed.
 */
#include "platform/service/RPublisherKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>
#include <unistd.h>

// Owns the OpenSSL key, so each early return in load() releases it; EVP_PKEY_free accepts null,
// which covers a Key that was never filled.
struct RPublisherKey::Key
{
    EVP_PKEY *pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

namespace {

// Writes the key to a memory BIO and returns the text, empty on failure. The private form gets no
// cipher, so only the file's permissions protect it.
QByteArray pemOf(EVP_PKEY *pkey, bool priv)
{
    BIO *bio = BIO_new(BIO_s_mem());
    if (!bio)
        return QByteArray();
    const int ok = priv ? PEM_write_bio_PrivateKey(bio, pkey, nullptr, nullptr, 0, nullptr, nullptr)
                        : PEM_write_bio_PUBKEY(bio, pkey);
    QByteArray out;
    if (ok == 1) {
        char *data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        // Copies the bytes, because the buffer belongs to the BIO and goes with it in BIO_free.
        out = QByteArray(data, int(n));
    }
    BIO_free(bio);
    return out;
}

// Returns a key the caller must free, or null when the PEM cannot be read or holds another
// algorithm, such as RSA.
EVP_PKEY *readPrivate(const QByteArray &pem)
{
    BIO *bio = BIO_new_mem_buf(pem.constData(), pem.size());
    if (!bio)
        return nullptr;
    EVP_PKEY *pkey = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (pkey && EVP_PKEY_get_id(pkey) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(pkey);
        return nullptr;
    }
    return pkey;
}

// Serves both key files, with the permissions the caller chooses. QSaveFile writes to a temporary
// file and renames it on commit, so a failure leaves an earlier file as it was.
bool writeOwnerOnly(const QString &path, const QByteArray &bytes, QFile::Permissions permissions,
                    QString &error)
{
    QSaveFile file(path);
    // The permissions are set before any byte is written.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(permissions) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

// Constructor and destructor stand here because unique_ptr needs the complete Key to delete it,
// and the header only declares it.
RPublisherKey::RPublisherKey() = default;
RPublisherKey::~RPublisherKey() = default;

// The lock is held until return, so the check for an existing file and the making of one are a
// single step among processes.
bool RPublisherKey::load(const QString &folder, QString &error)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    const QString privatePath = dir.absoluteFilePath(privateKeyName());
    // Services started together: one makes the pair, the others read it.
    QLockFile lock(dir.absoluteFilePath(privateKeyName() + QStringLiteral(".lock")));
    if (!lock.lock()) {
        error = QStringLiteral("cannot lock %1").arg(privatePath);
        return false;
    }
    auto key = std::make_unique<Key>();
    QFile existing(privatePath);
    if (existing.exists()) {
        struct stat info = {};
        // lstat looks at the path itself, so a symbolic link fails the regular file test. Any
        // group or other bit refuses the key: 0640 & 077 is 040, while 0600 & 077 is 0.
        if (::lstat(QFile::encodeName(privatePath).constData(), &info) != 0 ||
            !S_ISREG(info.st_mode) || (info.st_mode & 077) != 0 || info.st_uid != ::getuid()) {
            error = QStringLiteral("the publisher's private key %1 is not a file of the owner's "
                                   "alone (mode 0600)")
                        .arg(privatePath);
            return false;
        }
        if (!existing.open(QIODevice::ReadOnly) || !(key->pkey = readPrivate(existing.readAll()))) {
            error = QStringLiteral("%1 holds no Ed25519 private key").arg(privatePath);
            return false;
        }
    } else {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_from_name(nullptr, "ED25519", nullptr);
        const bool made =
            ctx && EVP_PKEY_keygen_init(ctx) == 1 && EVP_PKEY_keygen(ctx, &key->pkey) == 1;
        EVP_PKEY_CTX_free(ctx);
        const QByteArray pem = made ? pemOf(key->pkey, true) : QByteArray();
        if (pem.isEmpty()) {
            error = QStringLiteral("cannot make the publisher's key pair");
            return false;
        }
        if (!writeOwnerOnly(privatePath, pem, QFile::ReadOwner | QFile::WriteOwner, error))
            return false;
    }
    // Written at each load, so a lost or altered public file is brought back in line with the
    // private key.
    const QByteArray publicPem = pemOf(key->pkey, false);
    const QString publicPath = dir.absoluteFilePath(publicKeyName());
    if (publicPem.isEmpty() ||
        !writeOwnerOnly(publicPath, publicPem,
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
                        error))
        return false;
    // Reached only when both files are in order; a failed load keeps the key held before.
    m_key = std::move(key);
    m_publicFile = publicPath;
    m_publicPem = publicPem;
    return true;
}

QByteArray RPublisherKey::sign(const QByteArray &message) const
{
    if (!m_key || !m_key->pkey)
        return QByteArray();
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    QByteArray signature(64, '\0');
    // Goes in as the buffer's size and comes out as the signature's length.
    size_t length = size_t(signature.size());
    // Ed25519 signs the message itself: no digest of its own is named.
    const bool ok =
        ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key->pkey) == 1 &&
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &length,
                       reinterpret_cast<const unsigned char *>(message.constData()),
                       size_t(message.size())) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok)
        return QByteArray();
    signature.resize(int(length));
    return signature;
}

// Ends each field with a newline, in fixed order; a verifier must rebuild the same bytes. File
// "a.zip", version "1.2" and size 10 give the heading, then "a.zip", "1.2", "10" and the digest as
// lines. The digest is lowercased, so the case of its hex digits does not change the signature.
QByteArray packageStatement(const QString &fileName, const QString &version, qint64 size,
                            const QString &sha256Hex)
{
    return QByteArray("quenlor update package\n") + fileName.toUtf8() + '\n' + version.toUtf8() +
           '\n' + QByteArray::number(size) + '\n' + sha256Hex.toLower().toLatin1() + '\n';
}
