#pragma once

#include "tlspolicy_export.h"

#include <string>

namespace Zq::Tls {

// Certificates made at run time with OpenSSL, for servers on this machine: the
// certificate authority of the local stand-in service (kept between its runs)
// and of the test servers, and the server certificates they issue. Keys are
// EC P-256, signatures SHA-256, valid from an hour ago. Every function is
// reentrant; nothing is cached.
class TLSPOLICY_EXPORT RCertificateAuthority
{
public:
    struct Identity
    {
        std::string certificatePem;
        std::string privateKeyPem;
    };

    // The subject-alternative names of this machine's loopback in OpenSSL's
    // syntax: 127.0.0.1, ::1 and localhost.
    static const char *localNames();

    // A self-signed authority; empty strings if OpenSSL failed.
    static Identity makeAuthority(const std::string &commonName, long validDays);
    // A server certificate for `names` (OpenSSL's subjectAltName syntax) with
    // the common name, issued by `authority`, or self-signed when the
    // authority is empty. Empty strings if the authority cannot be read or
    // OpenSSL failed.
    static Identity issueServer(const Identity &authority, const std::string &commonName,
                                const std::string &names, long validDays);
};

} // namespace Zq::Tls
