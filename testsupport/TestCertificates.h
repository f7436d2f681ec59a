#pragma once

#include <string>

// Certificates made at run time for the test servers. Keys are EC P-256, signatures SHA-256,
// valid from an hour ago for thirty days. Everything is made once per process and cached.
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

// A certificate authority of its own, not the process-wide test CA: for a local stand-in
// service that keeps its CA between runs. Empty strings if OpenSSL failed.
struct AuthorityIdentity
{
    std::string certificatePem;
    std::string privateKeyPem;
};
AuthorityIdentity makeAuthority(const std::string &commonName, long validDays);

// A server certificate for 127.0.0.1, ::1 and localhost issued by `authority`; empty strings
// if the authority cannot be read or OpenSSL failed.
ServerIdentity issueLocalServerIdentity(const AuthorityIdentity &authority, long validDays);

} // namespace testsupport
