/*
 * Brings the extra CA file to Qt in two ways. qtConfiguration merges its certificates into a
 * configuration's root list, for Qt to verify with. issuedByExtraAuthority instead converts a
 * given chain to OpenSSL objects and verifies it against a store filled from that file alone. Both
 * read the current path and the file on each call, so a changed setting takes effect at the next
 * one.
 */
#include "platform/tls/RTlsPolicyQt.h"

#include "platform/tls/RTlsPolicy.h"

#include <QFile>
#include <QSslCertificate>

#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <memory>

namespace {

struct X509Free
{
    void operator()(X509 *x) const { X509_free(x); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

X509Ptr openSslCertificate(const QSslCertificate &certificate)
{
    const QByteArray der = certificate.toDer();
    // d2i_X509 moves the pointer it is given, hence this separate one; der must stay alive until
    // parsing is done. Unparsable data gives a null result.
    const auto *bytes = reinterpret_cast<const unsigned char *>(der.constData());
    return X509Ptr(d2i_X509(nullptr, &bytes, der.size()));
}

} // namespace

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
        // A certificate already among the roots is not added twice.
        for (const QSslCertificate &c : added)
            if (!roots.contains(c))
                roots.append(c);
        base.setCaCertificates(roots);
    }
    return base;
}

bool issuedByExtraAuthority(const QList<QSslCertificate> &chain, const QString &host)
{
    const std::string file = Zq::Tls::extraCaFile();
    if (file.empty() || chain.isEmpty() || host.isEmpty())
        return false;
    const QList<QSslCertificate> authorities =
        QSslCertificate::fromPath(QFile::decodeName(file.c_str()), QSsl::Pem);
    // A missing file, or one without a certificate, ends here as a refusal.
    if (authorities.isEmpty())
        return false;
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(),
                                                                  X509_STORE_free);
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509) *)> untrusted(
        sk_X509_new_null(), [](STACK_OF(X509) * s) { sk_X509_pop_free(s, X509_free); });
    // Declared after the store and the stack it will point to, so it is freed before them.
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(),
                                                                            X509_STORE_CTX_free);
    if (!store || !untrusted || !context)
        return false;
    // The store takes its own reference, so x can be freed at the end of each pass.
    for (const QSslCertificate &authority : authorities)
        if (X509Ptr x = openSslCertificate(authority))
            X509_STORE_add_cert(store.get(), x.get());
    const X509Ptr leaf = openSslCertificate(chain.first());
    if (!leaf)
        return false;
    // Index 0 is the leaf, so the rest starts at 1. These certificates may help build a path but
    // are not trust anchors. The stack takes over the pointer without adding a reference, so x is
    // released only after a successful push; otherwise it is freed here.
    for (int i = 1; i < chain.size(); ++i)
        if (X509Ptr x = openSslCertificate(chain.at(i)))
            if (sk_X509_push(untrusted.get(), x.get()) > 0)
                x.release();
    // A server's certificate, for this host, as a TLS client checks one: a
    // certificate the authority issued for another purpose is refused.
    const bool verified =
        X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), untrusted.get()) == 1 &&
        X509_STORE_CTX_set_default(context.get(), "ssl_server") == 1 &&
        bindVerifiedName(X509_STORE_CTX_get0_param(context.get()), host.toStdString()) &&
        X509_verify_cert(context.get()) == 1;
    // What a refusal left queued would be read as the next call's error on
    // this thread.
    ERR_clear_error();
    return verified;
}

} // namespace Zq::Tls
