/*
 * Runs a table of page and service addresses through RVotePageAddress::isAllowed and compares each
 * verdict with the expected one. A page passes only over https and on the service's own host and
 * port; look-alike hosts, user info, a leading blank and empty strings must be refused.
 */
#include "qtcore/views/RVotePageAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(VotePageAddress, OnlyHttpsOnTheServiceHost)
{
    struct Case
    {
        const char *url;
        // Either a full address, whose path does not matter, or a bare host with an optional port.
        const char *service;
        bool allowed;
    };
    // A page on :443 matches a service that names no port, while :8443 passes only when the
    // service names 8443 too.
    const Case cases[] = {
        {"https://meet.example.com/vote/create?id=1", "https://meet.example.com", true},
        {"https://MEET.example.com/vote", "meet.example.com", true},
        {"https://meet.example.com:443/vote", "https://meet.example.com/api", true},
        {"https://meet.example.com:8443/vote", "meet.example.com:8443", true},
        {"https://meet.example.com:8443/vote", "meet.example.com", false},
        {"http://meet.example.com/vote", "https://meet.example.com", false},
        {"file:///etc/passwd", "https://meet.example.com", false},
        {"javascript:alert(1)", "https://meet.example.com", false},
        {"https://evil.example.org/vote", "https://meet.example.com", false},
        {"https://meet.example.com.evil.org/vote", "https://meet.example.com", false},
        {"https://evil.org/meet.example.com", "https://meet.example.com", false},
        {"https://meet.example.com@evil.org/vote", "https://meet.example.com", false},
        {"https://user:pw@meet.example.com/vote", "https://meet.example.com", false},
        {" https://meet.example.com/vote", "https://meet.example.com", false},
        {"", "https://meet.example.com", false},
        {"https://meet.example.com/vote", "", false},
        {"https://meet.example.com/vote", "http://meet.example.com", false},
    };
    // EXPECT_EQ does not end the test, so one run reports every failing row.
    for (const Case &c : cases)
        EXPECT_EQ(RVotePageAddress::isAllowed(c.url, c.service), c.allowed)
            << c.url << " on " << c.service;
}

} // namespace
