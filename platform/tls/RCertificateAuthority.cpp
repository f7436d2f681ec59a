/*
 * Builds X.509 certificates in memory with OpenSSL and returns them as PEM text. Both public
 * makers take a fresh key from makeKey, let makeCertificate fill in, extend and sign the
 * certificate, then write certificate and key out through toPem. A self-signed certificate is
 * signed with its own key, an issued one with the key parsed from the authority's PEM. When a key
 * or certificate cannot be made, the caller gets an Identity with two empty strings.
 */
#include "platform/tls/RCertificateAuthority.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <utility>
#include <vector>

namespace Zq::Tls {
namespace {

// These deleters let unique_ptr release OpenSSL objects on the early returns below.
struct KeyFree
{
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
};
struct CertFree
{
    void operator()(X509 *p) const { X509_free(p); }
};
struct BioFree
{
    void operator()(BIO *p) const { BIO_free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;
using BioPtr = std::unique_ptr<BIO, BioFree>;
using Extensions = std::vector<std::pair<int, std::string>>;

KeyPtr makeKey()
{
    return KeyPtr(EVP_EC_gen("P-256"));
}

// Parses value in a context that knows both certificates: "hash" is computed from the subject's
// public key, and "keyid:always" is taken from the issuer's key identifier. The subject's public
// key must therefore be set before this is called.
bool addExtension(X509 *cert, X509 *issuer, int nid, const std::string &value)
{
    X509V3_CTX ctx;
    // The context is an uninitialised stack struct and X509V3_set_ctx does not set its
    // configuration database, so that is cleared here. Values must then be complete in themselves
    // and cannot refer to a configuration section.
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext)
        return false;
    // Position -1 appends. X509_add_ext stores a copy, so ext is freed here whether or not it
    // succeeded.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

bool setRandomSerial(X509 *cert)
{
    BIGNUM *bn = BN_new();
    // With 63 bits the serial stays below 2^63, so it is never negative and fits in eight bytes.
    // The top bit may be zero, so shorter values occur too.
    bool ok = bn && BN_rand(bn, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1;
    if (ok) {
        // This pointer belongs to the certificate; writing through it sets the serial in place.
        ASN1_INTEGER *serial = X509_get_serialNumber(cert);
        ok = BN_to_ASN1_INTEGER(bn, serial) != nullptr;
    }
    BN_free(bn);
    return ok;
}

// A certificate for key with the given common name, issued by issuer (nullptr: self-issued)
// and signed by signer. extensions are (nid, value) pairs in OpenSSL's configuration syntax.
CertPtr makeCertificate(EVP_PKEY *key, const std::string &commonName, X509 *issuer,
                        EVP_PKEY *signer, const Extensions &extensions, long validDays)
{
    CertPtr cert(X509_new());
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    if (!cert || X509_set_version(cert.get(), 2) != 1 || !setRandomSerial(cert.get()))
        return nullptr;
    // Both times are offsets in seconds from now. With validDays 30 the end is 30 * 24 * 3600 =
    // 2592000 seconds ahead, and the start an hour back, so a peer whose clock is slightly slow
    // still accepts the certificate.
    if (!X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) ||
        !X509_gmtime_adj(X509_getm_notAfter(cert.get()), validDays * 24 * 3600))
        return nullptr;
    // The name is the certificate's own, edited in place. A self-issued certificate uses it again
    // below as issuer name, so both entries must be added first.
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("Quenlor tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>(commonName.c_str()), -1, -1,
                               0);
    X509_NAME *issuerName = issuer ? X509_get_subject_name(issuer) : name;
    if (X509_set_issuer_name(cert.get(), issuerName) != 1 || X509_set_pubkey(cert.get(), key) != 1)
        return nullptr;
    // A self-issued certificate is its own issuer for the extensions too.
    X509 *issuerCert = issuer ? issuer : cert.get();
    for (const auto &ext : extensions) {
        if (!addExtension(cert.get(), issuerCert, ext.first, ext.second))
            return nullptr;
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    // X509_sign returns the signature's length, so success is any positive number, not just 1.
    if (X509_sign(cert.get(), signer, EVP_sha256()) <= 0)
        return nullptr;
    return cert;
}

// The bytes belong to the BIO, so they are copied into a string before the caller frees it.
std::string memText(BIO *bio)
{
    char *data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    return len > 0 ? std::string(data, static_cast<size_t>(len)) : std::string();
}

std::string toPem(X509 *cert)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    return bio && PEM_write_bio_X509(bio.get(), cert) == 1 ? memText(bio.get()) : std::string();
}

std::string toPem(EVP_PKEY *key)
{
    // No cipher and no passphrase are given, so the private key is written unencrypted.
    BioPtr bio(BIO_new(BIO_s_mem()));
    return bio && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) ==
                       1
               ? memText(bio.get())
               : std::string();
}

// The BIO reads the string's bytes in place without copying, so pem must outlive it.
BioPtr readBuffer(const std::string &pem)
{
    return BioPtr(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
}

} // namespace

const char *RCertificateAuthority::localNames()
{
    return "IP:127.0.0.1,IP:::1,DNS:localhost";
}

RCertificateAuthority::Identity RCertificateAuthority::makeAuthority(const std::string &commonName,
                                                                     long validDays)
{
    KeyPtr key = makeKey();
    if (!key)
        return {};
    // No issuer and the certificate's own key as signer make it self-signed. Its subject key
    // identifier is what "keyid:always" refers to in the certificates issued from it.
    CertPtr cert = makeCertificate(key.get(), commonName, nullptr, key.get(),
                                   {{NID_basic_constraints, "critical,CA:TRUE"},
                                    {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                    {NID_subject_key_identifier, "hash"}},
                                   validDays);
    if (!cert)
        return {};
    return {toPem(cert.get()), toPem(key.get())};
}

RCertificateAuthority::Identity RCertificateAuthority::issueServer(const Identity &authority,
                                                                   const std::string &commonName,
                                                                   const std::string &names,
                                                                   long validDays)
{
    KeyPtr key = makeKey();
    if (!key)
        return {};
    CertPtr cert;
    // Self-signing needs both parts empty. An authority with a certificate but no key takes the
    // other branch, where reading the key fails and the result is empty, rather than silently
    // becoming self-signed.
    if (authority.certificatePem.empty() && authority.privateKeyPem.empty()) {
        cert = makeCertificate(key.get(), commonName, nullptr, key.get(),
                               {{NID_basic_constraints, "critical,CA:FALSE"},
                                {NID_key_usage, "critical,digitalSignature"},
                                {NID_ext_key_usage, "serverAuth"},
                                {NID_subject_alt_name, names}},
                               validDays);
    } else {
        BioPtr certBio = readBuffer(authority.certificatePem);
        BioPtr keyBio = readBuffer(authority.privateKeyPem);
        CertPtr caCert(certBio ? PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr)
                               : nullptr);
        KeyPtr caKey(keyBio ? PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr)
                            : nullptr);
        if (!caCert || !caKey)
            return {};
        // The authority's certificate supplies the issuer name and key identifier, its key the
        // signature; the new key is the one being certified.
        cert = makeCertificate(key.get(), commonName, caCert.get(), caKey.get(),
                               {{NID_basic_constraints, "critical,CA:FALSE"},
                                {NID_key_usage, "critical,digitalSignature"},
                                {NID_ext_key_usage, "serverAuth"},
                                {NID_subject_key_identifier, "hash"},
                                {NID_authority_key_identifier, "keyid:always"},
                                {NID_subject_alt_name, names}},
                               validDays);
    }
    if (!cert)
        return {};
    return {toPem(cert.get()), toPem(key.get())};
}

} // namespace Zq::Tls
