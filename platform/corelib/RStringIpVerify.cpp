#include "platform/corelib/RStringIpVerify.h"

#include <arpa/inet.h>

#include <algorithm>

namespace Zq {

bool RStringIpVerify::isIpv6(const std::string &text)
{
    in6_addr address{};
    return !text.empty() && inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

std::string RStringIpVerify::ipv6StringTransitionForReq(const std::string &domain)
{
    std::string prefix;
    std::string rest = domain;
    const std::size_t sep = domain.find("://");
    if (sep != std::string::npos) {
        prefix = domain.substr(0, sep + 3);
        rest = domain.substr(sep + 3);
    }
    // Only a bare IPv6 literal (two or more colons, no brackets) needs work.
    if (rest.empty() || rest.front() == '[' || std::count(rest.begin(), rest.end(), ':') < 2)
        return domain;
    if (isIpv6(rest))
        return prefix + "[" + rest + "]";
    const std::size_t lastColon = rest.rfind(':');
    const std::string host = rest.substr(0, lastColon);
    const std::string port = rest.substr(lastColon + 1);
    const bool portDigits =
        !port.empty() && port.find_first_not_of("0123456789") == std::string::npos;
    if (portDigits && isIpv6(host))
        return prefix + "[" + host + "]:" + port;
    return domain;
}

} // namespace Zq
