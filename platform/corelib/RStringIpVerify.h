#pragma once

#include "abrevo_export.h"

#include <string>

namespace Zq {

// Address texts for requests.
class ABREVO_EXPORT RStringIpVerify
{
public:
    // The domain text in front of a request path: an IPv6 literal host gets
    // its brackets ("https://::1:8443" -> "https://[::1]:8443"); anything else
    // is returned unchanged.
    static std::string ipv6StringTransitionForReq(const std::string &domain);

    // True when the text is an IPv6 address literal (no brackets, no port).
    static bool isIpv6(const std::string &text);
};

} // namespace Zq
