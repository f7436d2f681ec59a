#pragma once

#include "tlspolicy_export.h"

#include <string>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;
typedef struct X509_VERIFY_PARAM_st X509_VERIFY_PARAM;

// The one TLS policy of every HTTP and websocket layer: TLS 1.2 or later,
// peers always verified against the system's roots, plus at most one further
// CA file that the process chooses to trust (the local service's own CA, or a
// test CA). Nothing here can turn verification off.
namespace Zq::Tls {

// Trusts the certificates of one more PEM file, process-wide, from now on.
// An empty path trusts only the system's roots again. Thread-safe.
TLSPOLICY_EXPORT void setExtraCaFile(const std::string &pemPath);
TLSPOLICY_EXPORT std::string extraCaFile();

// Sets the policy on an OpenSSL context (websocketpp's, for example): TLS 1.2
// minimum, peer verification, the system roots and the extra CA file. False
// (with the reason in error) when a root store cannot be loaded; a caller must
// then not connect, so a failed set-up fails closed.
TLSPOLICY_EXPORT bool configure(SSL_CTX *context, std::string *error = nullptr);

// Before a client handshake: names the host for SNI and makes the handshake
// fail unless the peer's certificate is for that host (a name or an IP).
TLSPOLICY_EXPORT bool bindHost(SSL *ssl, const std::string &host);

// Makes a verification with these parameters fail unless the certificate is
// for host: an address against its IP entries, a name against its DNS entries
// (no partial wildcards such as "f*.example.com"). False for an empty host or
// one OpenSSL cannot take.
TLSPOLICY_EXPORT bool bindVerifiedName(X509_VERIFY_PARAM *param, const std::string &host);

// Sets the policy on a libcurl easy handle (a CURL*): TLS 1.2 minimum, peer
// and host verification, the extra CA file added to the system's.
TLSPOLICY_EXPORT bool configureCurl(void *curlHandle);

} // namespace Zq::Tls
