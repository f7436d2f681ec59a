#pragma once

#include "rtcshared_export.h"

#include <string>
#include <vector>

namespace Zq::RRtc {

// Which service hosts may receive the login, token and secret key. A domain
// that a meeting link or the command line brings is used only when it names,
// over https, exactly a host (and port) of the allow-list: the configured
// service and the platform addresses the service itself announced.
class RTCSHARED_EXPORT RDomainAllowList
{
public:
    struct Host
    {
        std::string name; // lower case
        int port = 443;
    };

    // "https://host[:port][/...]" or a bare "host[:port]" (taken as https).
    // False for another scheme, user information, an empty or malformed host.
    static bool parse(const std::string &domain, Host *host);

    // The hosts of a list of addresses separated by commas, semicolons or
    // blanks; entries that do not parse are skipped.
    static std::vector<Host> hostsOf(const std::string &addresses);

    // Whether `domain` parses and equals one of `allowed`.
    static bool isAllowed(const std::string &domain, const std::vector<Host> &allowed);
};

} // namespace Zq::RRtc
