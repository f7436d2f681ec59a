/*
 * Seals byte strings with AES-256-GCM and opens them again, under a 32-byte key kept in a private
 * file. A sealed value is 4 magic bytes, a 12-byte nonce, the ciphertext and a 16-byte tag, so it
 * is 32 bytes longer than its clear text. Sealing creates the key file when it is missing; opening
 * never does. The object holds only the path: each operation reads the key anew and wipes its copy
 * afterwards. Results reach the caller's output only once every step has succeeded.
 */
#include "platform/system/DataProtection.h"

#include <QFile>

#include <QDir>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace Zq {

namespace {

// Also fed to the cipher as additional authenticated data, so changing it makes values that are
// already stored impossible to open.
const QByteArray kMagic("QDP1");
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Creates each missing folder of `path` private to the user.
bool makePrivateDir(const QString &path)
{
    QFileInfo info(path);
    // Ends the recursion at the nearest existing folder, whose mode is left as it is.
    if (info.isDir())
        return true;
    if (!makePrivateDir(info.absolutePath()))
        return false;
    // mkdir makes one level only, hence the parents first. EEXIST counts as success because
    // another process may create the folder after the check above.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}

} // namespace

QString DataProtection::defaultKeyFile()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is treated like an unset one; otherwise the key's place would depend on the
    // working directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/quenlor/userdata.key");
}

DataProtection::DataProtection(QString keyFile)
    : m_keyFile(std::move(keyFile))
{}

bool DataProtection::looksProtected(const QByteArray &value)
{
    // The minimum is 4 + 12 + 16 = 32 bytes, the size of a sealed empty value. unprotect relies on
    // this check to keep its computed ciphertext size from going negative.
    return value.size() >= kMagic.size() + kNonceSize + kTagSize && value.startsWith(kMagic);
}

// True means that a key file exists at the path, not that it holds the bytes generated here, so
// the caller has to read the file back.
bool DataProtection::createKey(QString *error) const
{
    const QString dir = QFileInfo(m_keyFile).absolutePath();
    if (!makePrivateDir(dir)) {
        setError(error, QStringLiteral("cannot create the key folder"));
        return false;
    }
    unsigned char key[kKeySize];
    if (RAND_bytes(key, kKeySize) != 1) {
        setError(error, QStringLiteral("no random data for a key"));
        return false;
    }
    // Written under a private temporary name, then linked into place: another process that
    // creates the key at the same time either wins or sees a complete file.
    QByteArray temp = QFile::encodeName(dir + QStringLiteral("/.userdata.key.XXXXXX"));
    // mkstemp replaces the X's in place, so `temp` then holds the real name for the link and
    // unlink below. The file sits in the key's own folder because a hard link cannot cross file
    // systems.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        setError(error, QStringLiteral("cannot write the key file"));
        return false;
    }
    // Flushed to disk before it gets its final name, so a crash does not leave a key name pointing
    // at unwritten data.
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, key, kKeySize) == kKeySize && ::fsync(fd) == 0;
    ::close(fd);
    OPENSSL_cleanse(key, kKeySize);
    // Unlike a rename, link fails when the target exists, so a key already in use is never
    // replaced. EEXIST means another process was first, and its key serves as well.
    if (ok && ::link(temp.constData(), QFile::encodeName(m_keyFile).constData()) != 0 &&
        errno != EEXIST)
        ok = false;
    ::unlink(temp.constData());
    if (!ok)
        setError(error, QStringLiteral("cannot write the key file"));
    return ok;
}

bool DataProtection::loadKey(QByteArray &key, bool create, QString *error) const
{
    const QByteArray path = QFile::encodeName(m_keyFile);
    int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // Only a missing file leads to a new key. Any other failure, such as a symbolic link refused
    // by O_NOFOLLOW, is reported and the existing entry is left alone.
    if (fd < 0 && errno == ENOENT && create) {
        if (!createKey(error))
            return false;
        // Read back from the file, because the key in place may be the one another process
        // created.
        fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0) {
        setError(error, QStringLiteral("no key file"));
        return false;
    }
    struct stat st;
    // Checked on the open descriptor rather than the path, so the file examined is the file read.
    // The mask 077 rejects any permission for group or others: 0600 passes, 0640 does not.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
              (st.st_mode & 077) == 0 && st.st_size == kKeySize;
    if (!ok) {
        ::close(fd);
        // A key that others can read or that is not the user's protects nothing.
        setError(error, QStringLiteral("key file is not private to the user"));
        return false;
    }
    unsigned char buffer[kKeySize];
    ok = ::read(fd, buffer, kKeySize) == kKeySize;
    ::close(fd);
    if (ok)
        key = QByteArray(reinterpret_cast<const char *>(buffer), kKeySize);
    else
        setError(error, QStringLiteral("cannot read the key file"));
    OPENSSL_cleanse(buffer, kKeySize);
    return ok;
}

bool DataProtection::protect(const QByteArray &clear, QByteArray &sealed, QString *error) const
{
    QByteArray key;
    if (!loadKey(key, true, error))
        return false;
    QByteArray out = kMagic;
    // Sized once, before the pointers into it are taken, since a later resize could move the
    // buffer. For 10 clear bytes the size is 42, with the ciphertext at offset 16 and the tag at
    // 26.
    out.resize(kMagic.size() + kNonceSize + clear.size() + kTagSize);
    auto *nonce = reinterpret_cast<unsigned char *>(out.data() + kMagic.size());
    auto *cipher = nonce + kNonceSize;
    auto *tag = cipher + clear.size();

    // GCM must never reuse a nonce under the same key, so each call draws a new one. Sealing the
    // same text twice therefore gives different values.
    bool ok = RAND_bytes(nonce, kNonceSize) == 1;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The chain stops at the first failure, and its order matters: the cipher, then the nonce
    // length, then key and nonce, then the magic as authenticated data, then the text. The tag can
    // be fetched only after the final call.
    ok = ok && ctx &&
         EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
         EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr,
                            reinterpret_cast<const unsigned char *>(key.constData()), nonce) == 1 &&
         EVP_EncryptUpdate(ctx.get(), nullptr, &len,
                           reinterpret_cast<const unsigned char *>(kMagic.constData()),
                           kMagic.size()) == 1 &&
         EVP_EncryptUpdate(ctx.get(), cipher, &len,
                           reinterpret_cast<const unsigned char *>(clear.constData()),
                           clear.size()) == 1 &&
         EVP_EncryptFinal_ex(ctx.get(), cipher + len, &len) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    OPENSSL_cleanse(key.data(), static_cast<size_t>(key.size()));
    if (!ok) {
        setError(error, QStringLiteral("encryption failed"));
        return false;
    }
    sealed = out;
    return true;
}

bool DataProtection::unprotect(const QByteArray &sealed, QByteArray &clear, QString *error) const
{
    if (!looksProtected(sealed)) {
        setError(error, QStringLiteral("not a protected value"));
        return false;
    }
    QByteArray key;
    // No key is created here: a new one could not open an existing value, so a missing file is an
    // error.
    if (!loadKey(key, false, error))
        return false;
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData() + kMagic.size());
    const auto *cipher = nonce + kNonceSize;
    const int cipherSize = sealed.size() - kMagic.size() - kNonceSize - kTagSize;
    // A copy, because the control call that sets the tag takes a pointer to non-const data.
    QByteArray tag = sealed.right(kTagSize);
    QByteArray out(cipherSize, Qt::Uninitialized);

    CipherContext ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // Mirrors the steps of protect. The tag is compared in the final call, so until that succeeds
    // `out` holds text that has not been authenticated.
    bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                           reinterpret_cast<const unsigned char *>(key.constData()), nonce) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &len,
                          reinterpret_cast<const unsigned char *>(kMagic.constData()),
                          kMagic.size()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &len, cipher,
                          cipherSize) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + len, &len) ==
            1;
    OPENSSL_cleanse(key.data(), static_cast<size_t>(key.size()));
    if (!ok) {
        // Wipes the unauthenticated text; the caller's `clear` keeps its old content.
        OPENSSL_cleanse(out.data(), static_cast<size_t>(out.size()));
        setError(error, QStringLiteral("value does not open with this user's key"));
        return false;
    }
    clear = out;
    return true;
}

} // namespace Zq
