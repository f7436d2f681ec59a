/*
 * Keeps one process-wide path to an extra CA file and applies the same TLS rules to OpenSSL
 * contexts and libcurl handles. configure and configureCurl read the path when they are called, so
 * a later setExtraCaFile does not change a context or handle already set up. The host check for
 * OpenSSL is separate and per connection: bindHost sets it through bindVerifiedName and must run
 * before the handshake.
 */
#include "platform/tls/RTlsPolicy.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <mutex>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace Zq::Tls {

namespace {

// A function-local static is built on first use, so the lock and the path below also work when
// called during another file's static initialisation.
std::mutex &caLock()
{
    static std::mutex lock;
    return lock;
}

std::string &caFile()
{
    static std::string file; // guarded by caLock()
    return file;
}

std::string lastOpenSslError()
{
    // Takes the oldest queued error and removes it from this thread's queue; 0 means the queue was
    // empty.
    const unsigned long code = ERR_get_error();
    if (code == 0)
        return "unknown TLS error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

bool isAddress(const std::string &host)
{
    // Sized for IPv6's 16 bytes, which also holds IPv4's 4. Only bare addresses count: "::1" is
    // one, "[::1]" is not.
    unsigned char address[sizeof(in6_addr)];
    return ::inet_pton(AF_INET, host.c_str(), address) == 1 ||
           ::inet_pton(AF_INET6, host.c_str(), address) == 1;
}

} // namespace

void setExtraCaFile(const std::string &pemPath)
{
    std::lock_guard<std::mutex> hold(caLock());
    caFile() = pemPath;
}

std::string extraCaFile()
{
    // The copy is made under the lock, so a caller's string is not affected by a later change.
    std::lock_guard<std::mutex> hold(caLock());
    return caFile();
}

bool configure(SSL_CTX *context, std::string *error)
{
    auto fail = [error](const std::string &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!context)
        return fail("no TLS context");
    if (SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) != 1)
        return fail("cannot require TLS 1.2: " + lastOpenSslError());
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    if (SSL_CTX_set_default_verify_paths(context) != 1)
        return fail("cannot load the system's root certificates: " + lastOpenSslError());
    const std::string extra = extraCaFile();
    // This adds to the store that already has the system's paths; it does not replace them.
    if (!extra.empty() && SSL_CTX_load_verify_locations(context, extra.c_str(), nullptr) != 1)
        return fail("cannot load the trusted CA file: " + lastOpenSslError());
    return true;
}

bool bindHost(SSL *ssl, const std::string &host)
{
    if (!ssl || host.empty())
        return false;
    if (!bindVerifiedName(SSL_get0_param(ssl), host))
        return false;
    // SNI carries names only.
    if (isAddress(host))
        return true;
    return SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
}

bool bindVerifiedName(X509_VERIFY_PARAM *param, const std::string &host)
{
    if (!param || host.empty())
        return false;
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (isAddress(host))
        return X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
    return X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size()) == 1;
}

bool configureCurl(void *curlHandle)
{
    CURL *curl = static_cast<CURL *>(curlHandle);
    if (!curl)
        return false;
    bool ok = curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    // The value 2 demands that the certificate match the host. Putting "&& ok" last means the
    // option is still set when an earlier one failed.
    ok = curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK && ok;
    ok = curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2)) ==
             CURLE_OK &&
         ok;
    const std::string extra = extraCaFile();
    if (!extra.empty()) {
        // The extra CA is added to the system's store, not put in its place,
        // so the real service stays reachable.
        ok = curl_easy_setopt(curl, CURLOPT_CAINFO, extra.c_str()) == CURLE_OK && ok;
        curl_easy_setopt(curl, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    return ok;
}

} // namespace Zq::Tls
