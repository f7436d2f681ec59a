/*
 * Reduces an address to a lower-case host name and a port, and compares such pairs exactly. parse
 * does the reduction for both hostsOf, which splits a list of addresses, and isAllowed, which
 * checks one domain, so both sides are normalised alike.
 */
#include "rtcbusiness/shared/cache/RDomainAllowList.h"

#include <algorithm>
#include <cctype>

namespace Zq::RRtc {

namespace {

bool validHostChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

} // namespace

bool RDomainAllowList::parse(const std::string &domain, Host *host)
{
    std::string rest = domain;
    const auto sep = rest.find("://");
    if (sep != std::string::npos) {
        std::string scheme = rest.substr(0, sep);
        std::transform(scheme.begin(), scheme.end(), scheme.begin(), ::tolower);
        if (scheme != "https")
            return false;
        rest = rest.substr(sep + 3);
    }
    const auto end = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, end);
    // Text before an @ is user information, which could make the address look like another host's.
    if (authority.empty() || authority.find('@') != std::string::npos)
        return false;
    std::string name;
    std::string port;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos)
            return false;
        name = authority.substr(0, close + 1);
        const std::string tail = authority.substr(close + 1);
        if (!tail.empty()) {
            if (tail.front() != ':')
                return false;
            port = tail.substr(1);
        }
    } else {
        // A second colon ends up in the port text and fails the digit test below.
        const auto colon = authority.find(':');
        name = authority.substr(0, colon);
        if (colon != std::string::npos)
            port = authority.substr(colon + 1);
        if (name.empty() || !std::all_of(name.begin(), name.end(), validHostChar) ||
            name.front() == '.' || name.back() == '.')
            return false;
    }
    int portValue = 443;
    // A bare name keeps 443, while a name with a trailing colon and no digits is refused.
    if (!port.empty() || (authority.back() == ':')) {
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit))
            return false;
        // Five digits at most keep stoi within int; 99999 converts and then fails the range test.
        portValue = std::stoi(port);
        if (portValue <= 0 || portValue > 65535)
            return false;
    }
    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    // host is written only from here on, so a refused address leaves it untouched.
    host->name = name;
    host->port = portValue;
    return true;
}

std::vector<RDomainAllowList::Host> RDomainAllowList::hostsOf(const std::string &addresses)
{
    std::vector<Host> hosts;
    std::string entry;
    const auto flush = [&] {
        Host h;
        if (!entry.empty() && parse(entry, &h))
            hosts.push_back(h);
        entry.clear();
    };
    for (char c : addresses) {
        if (c == ',' || c == ';' || std::isspace(static_cast<unsigned char>(c)))
            flush();
        else
            entry += c;
    }
    // The last entry may have no separator after it.
    flush();
    return hosts;
}

bool RDomainAllowList::isAllowed(const std::string &domain, const std::vector<Host> &allowed)
{
    Host h;
    if (!parse(domain, &h))
        return false;
    // parse fills in the default port, so a bare name matches the same name with :443; an empty
    // list allows nothing.
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const Host &a) { return a.name == h.name && a.port == h.port; });
}

} // namespace Zq::RRtc
