#include "testsupport/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

struct KeyFree
{
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
};
struct CertFree
{
    void operator()(X509 *p) const { X509_free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

struct Authority
{
    KeyPtr key;
    CertPtr cert;
    std::string pem;
};

KeyPtr makeKey()
{
    return KeyPtr(EVP_EC_gen("P-256"));
}

bool addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

bool setRandomSerial(X509 *cert)
{
    BIGNUM *bn = BN_new();
    bool ok = bn && BN_rand(bn, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1;
    if (ok) {
        ASN1_INTEGER *serial = X509_get_serialNumber(cert);
        ok = BN_to_ASN1_INTEGER(bn, serial) != nullptr;
    }
    BN_free(bn);
    return ok;
}

// A certificate for key with the given common name, issued by issuer (nullptr: self-issued)
// and signed by signer. extensions are (nid, value) pairs in OpenSSL's configuration syntax.
CertPtr makeCertificate(EVP_PKEY *key, const char *commonName, X509 *issuer, EVP_PKEY *signer,
                        const std::vector<std::pair<int, const char *>> &extensions,
                        long validDays = 30)
{
    CertPtr cert(X509_new());
    if (!cert || X509_set_version(cert.get(), 2) != 1 || !setRandomSerial(cert.get()))
        return nullptr;
    if (!X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) ||
        !X509_gmtime_adj(X509_getm_notAfter(cert.get()), validDays * 24 * 3600))
        return nullptr;
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("Quenlor tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0);
    X509_NAME *issuerName = issuer ? X509_get_subject_name(issuer) : name;
    if (X509_set_issuer_name(cert.get(), issuerName) != 1 || X509_set_pubkey(cert.get(), key) != 1)
        return nullptr;
    X509 *issuerCert = issuer ? issuer : cert.get();
    for (const auto &ext : extensions) {
        if (!addExtension(cert.get(), issuerCert, ext.first, ext.second))
            return nullptr;
    }
    if (X509_sign(cert.get(), signer, EVP_sha256()) <= 0)
        return nullptr;
    return cert;
}

std::string toPem(X509 *cert)
{
    std::string out;
    BIO *bio = BIO_new(BIO_s_mem());
    if (bio && PEM_write_bio_X509(bio, cert) == 1) {
        char *data = nullptr;
        const long len = BIO_get_mem_data(bio, &data);
        out.assign(data, static_cast<size_t>(len));
    }
    BIO_free(bio);
    return out;
}

std::string toPem(EVP_PKEY *key)
{
    std::string out;
    BIO *bio = BIO_new(BIO_s_mem());
    if (bio && PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char *data = nullptr;
        const long len = BIO_get_mem_data(bio, &data);
        out.assign(data, static_cast<size_t>(len));
    }
    BIO_free(bio);
    return out;
}

std::vector<std::pair<int, const char *>> authorityExtensions()
{
    return {{NID_basic_constraints, "critical,CA:TRUE"},
            {NID_key_usage, "critical,keyCertSign,cRLSign"},
            {NID_subject_key_identifier, "hash"}};
}

const char *const kLocalNames = "IP:127.0.0.1,IP:::1,DNS:localhost";

std::vector<std::pair<int, const char *>> serverExtensions(const char *names)
{
    return {{NID_basic_constraints, "critical,CA:FALSE"},
            {NID_key_usage, "critical,digitalSignature"},
            {NID_ext_key_usage, "serverAuth"},
            {NID_subject_key_identifier, "hash"},
            {NID_authority_key_identifier, "keyid:always"},
            {NID_subject_alt_name, names}};
}

std::mutex &cacheMutex()
{
    static std::mutex m;
    return m;
}

// Caller holds cacheMutex().
Authority &authority()
{
    static Authority ca;
    if (!ca.cert) {
        KeyPtr key = makeKey();
        if (!key)
            return ca;
        CertPtr cert = makeCertificate(key.get(), "Quenlor Test CA", nullptr, key.get(),
                                       authorityExtensions());
        if (!cert)
            return ca;
        ca.pem = toPem(cert.get());
        ca.key = std::move(key);
        ca.cert = std::move(cert);
    }
    return ca;
}

ServerIdentity makeIdentity(ServerCertificateKind kind)
{
    Authority &ca = authority();
    KeyPtr key = makeKey();
    if (!key)
        return {};
    const char *localNames = kLocalNames;
    CertPtr cert;
    switch (kind) {
    case ServerCertificateKind::Trusted:
    case ServerCertificateKind::WrongHost: {
        if (!ca.cert)
            return {};
        const bool wrong = kind == ServerCertificateKind::WrongHost;
        cert = makeCertificate(key.get(), wrong ? "wrong.example" : "localhost", ca.cert.get(),
                               ca.key.get(),
                               serverExtensions(wrong ? "DNS:wrong.example" : localNames));
        break;
    }
    case ServerCertificateKind::SelfSigned:
        cert = makeCertificate(key.get(), "localhost", nullptr, key.get(),
                               {{NID_basic_constraints, "critical,CA:FALSE"},
                                {NID_key_usage, "critical,digitalSignature"},
                                {NID_ext_key_usage, "serverAuth"},
                                {NID_subject_alt_name, localNames}});
        break;
    }
    if (!cert)
        return {};
    return {toPem(cert.get()), toPem(key.get())};
}

} // namespace

std::string testCaCertificatePem()
{
    std::lock_guard<std::mutex> lock(cacheMutex());
    return authority().pem;
}

ServerIdentity serverIdentity(ServerCertificateKind kind)
{
    std::lock_guard<std::mutex> lock(cacheMutex());
    static std::map<ServerCertificateKind, ServerIdentity> cache;
    auto it = cache.find(kind);
    if (it != cache.end())
        return it->second;
    ServerIdentity made = makeIdentity(kind);
    if (!made.certificatePem.empty())
        cache.emplace(kind, made);
    return made;
}

AuthorityIdentity makeAuthority(const std::string &commonName, long validDays)
{
    KeyPtr key = makeKey();
    if (!key)
        return {};
    CertPtr cert = makeCertificate(key.get(), commonName.c_str(), nullptr, key.get(),
                                   authorityExtensions(), validDays);
    if (!cert)
        return {};
    return {toPem(cert.get()), toPem(key.get())};
}

ServerIdentity issueLocalServerIdentity(const AuthorityIdentity &authority, long validDays)
{
    BIO *certBio = BIO_new_mem_buf(authority.certificatePem.data(),
                                   static_cast<int>(authority.certificatePem.size()));
    BIO *keyBio = BIO_new_mem_buf(authority.privateKeyPem.data(),
                                  static_cast<int>(authority.privateKeyPem.size()));
    CertPtr caCert(certBio ? PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr) : nullptr);
    KeyPtr caKey(keyBio ? PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr) : nullptr);
    BIO_free(certBio);
    BIO_free(keyBio);
    if (!caCert || !caKey)
        return {};
    KeyPtr key = makeKey();
    if (!key)
        return {};
    CertPtr cert = makeCertificate(key.get(), "localhost", caCert.get(), caKey.get(),
                                   serverExtensions(kLocalNames), validDays);
    if (!cert)
        return {};
    return {toPem(cert.get()), toPem(key.get())};
}

} // namespace testsupport
