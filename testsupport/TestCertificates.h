#pragma once

#include <string>

// Certificates made at run time for the test servers (by the TLS helper
// platform/tls/RCertificateAuthority), valid for thirty days. Everything is made
// once per process and cached.
namespace testsupport {

// The process-wide test certificate authority (PEM). Empty if OpenSSL failed to make it.
std::string testCaCertificatePem();

enum class ServerCertificateKind {
    Trusted,    // signed by the test CA for 127.0.0.1, ::1 and localhost
    SelfSigned, // the same names, signed by its own key
    WrongHost,  // signed by the test CA for wrong.example only
};

struct ServerIdentity
{
    std::string certificatePem;
    std::string privateKeyPem; // a test key, never a secret of anyone
};

// Empty strings if OpenSSL failed.
ServerIdentity serverIdentity(ServerCertificateKind kind);

} // namespace testsupport
