#pragma once

#include <string>

#include "wendrill_export.h"

// The check of the vote-creation page address that the service hands out
// before the vote panel loads it: only https, only on the configured service
// host and its port, without user information. Anything else (another host,
// a look-alike host, another scheme such as http: or file:) is refused and
// logged, so a forged answer cannot point the panel elsewhere.
class WENDRILL_EXPORT RVotePageAddress
{
public:
    // `serviceAddress` is the configured service: "https://host[:port][/…]"
    // or a bare "host[:port]"; its port defaults to 443.
    static bool isAllowed(const std::string &pageUrl, const std::string &serviceAddress);
};
