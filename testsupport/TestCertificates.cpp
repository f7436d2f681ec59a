#include "testsupport/TestCertificates.h"

#include "platform/corelib/RMutex.h"
#include "platform/tls/RCertificateAuthority.h"

#include <map>

namespace testsupport {
namespace {

using Zq::Tls::RCertificateAuthority;

constexpr long kValidDays = 30;

// Test threads ask for certificates at the same time.
Zq::RMutex g_cacheMutex;

const RCertificateAuthority::Identity &authority() ZQ_REQUIRES(g_cacheMutex)
{
    static RCertificateAuthority::Identity ca;
    if (ca.certificatePem.empty())
        ca = RCertificateAuthority::makeAuthority("Quenlor Test CA", kValidDays);
    return ca;
}

ServerIdentity makeIdentity(ServerCertificateKind kind) ZQ_REQUIRES(g_cacheMutex)
{
    RCertificateAuthority::Identity made;
    switch (kind) {
    case ServerCertificateKind::Trusted:
        if (!authority().certificatePem.empty())
            made = RCertificateAuthority::issueServer(
                authority(), "localhost", RCertificateAuthority::localNames(), kValidDays);
        break;
    case ServerCertificateKind::WrongHost:
        if (!authority().certificatePem.empty())
            made = RCertificateAuthority::issueServer(authority(), "wrong.example",
                                                      "DNS:wrong.example", kValidDays);
        break;
    case ServerCertificateKind::SelfSigned:
        made = RCertificateAuthority::issueServer({}, "localhost",
                                                  RCertificateAuthority::localNames(), kValidDays);
        break;
    }
    return {made.certificatePem, made.privateKeyPem};
}

} // namespace

std::string testCaCertificatePem()
{
    Zq::RMutexLocker lock(g_cacheMutex);
    return authority().certificatePem;
}

ServerIdentity serverIdentity(ServerCertificateKind kind)
{
    Zq::RMutexLocker lock(g_cacheMutex);
    static std::map<ServerCertificateKind, ServerIdentity> cache;
    auto it = cache.find(kind);
    if (it != cache.end())
        return it->second;
    ServerIdentity made = makeIdentity(kind);
    if (!made.certificatePem.empty())
        cache.emplace(kind, made);
    return made;
}

} // namespace testsupport
