/*
 * Small conversions and checks on text, addresses and paths, written as free functions that keep
 * no state of their own. IpStringToInt is built on two of the others: SplitString cuts the text at
 * the dots and LeadingInt reads each piece, so a piece without digits counts as 0. BracketIPv6Url
 * leaves the judgement of the host to IsIPv6Address. Both splitters append to the caller's list
 * without clearing it.
 */
#include "rtcengine/workcentre/EngineUtils.h"
#include "platform/corelib/RApp.h"

#include <cstring>

#include "platform/webrtckit/TickTime.h"

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace VimoroRtc {

int CreateDirectoryTree(const char *path)
{
    if (!path)
        return 0;
    std::string p = path;
    for (auto &c : p)
        if (c == '\\')
            c = '/';
    // The loop below acts only at a '/', so the added one gets the last folder made too: "a/b"
    // becomes "a/b/", which gives "a" and then "a/b".
    if (p.empty() || p.back() != '/')
        p += '/';
    int result = 0;
    // Starting at 1 passes over the root of an absolute path, where the part before the '/' would
    // be empty.
    for (size_t i = 1; i < p.size(); ++i) {
        if (p[i] != '/')
            continue;
        std::string part = p.substr(0, i);
        struct stat st
        {
        };
        if (::stat(part.c_str(), &st) == 0)
            continue;
        if (::mkdir(part.c_str(), 0755) == 0) {
            result = 0;
        } else {
            std::printf("Create Dir Error....directory already exists or not\n");
            result = -1;
        }
    }
    return result;
}

std::string GetModulePath()
{
    // The program folder of the core library, which tests may replace.
    return Zq::RApp::appDir();
}

long long LeadingInt(const std::string &text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Below this bound v * 10 + 9 still fits a long long; once v reaches it, further digits
        // are skipped, so a very long number cannot overflow.
        if (v < (LLONG_MAX - 9) / 10)
            v = v * 10 + (text[i] - '0');
    }
    return negative ? -v : v;
}

uint32_t IpStringToInt(const std::string &text)
{
    std::list<std::string> parts;
    SplitString(text, ".", parts);
    if (parts.empty())
        return 0;
    uint32_t v[4] = {0, 0, 0, 0};
    int i = 0;
    for (const auto &p : parts) {
        if (i == 4)
            break;
        v[i++] = static_cast<uint32_t>(LeadingInt(p));
    }
    return (v[0] << 24) | (v[1] << 16) | (v[2] << 8) | v[3];
}

std::string IpIntToString(uint32_t number)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", number / 16777216u,
                  (number % 16777216u) / 65536u, (number % 65536u) / 256u, number % 256u);
    return text;
}

bool IsIPv6Address(const std::string &text)
{
    in6_addr addr{};
    return ::inet_pton(AF_INET6, text.c_str(), &addr) == 1;
}

std::string BracketIPv6Url(const std::string &url)
{
    for (const char *scheme : {"https://", "http://"}) {
        const size_t n = std::strlen(scheme);
        if (url.compare(0, n, scheme) == 0 && IsIPv6Address(url.substr(n)))
            return std::string(scheme) + "[" + url.substr(n) + "]";
    }
    return url;
}

void SplitString(const std::string &text, const std::string &separator, std::list<std::string> &out)
{
    if (separator.empty()) {
        if (!text.empty())
            out.push_back(text);
        return;
    }
    size_t start = 0;
    for (;;) {
        size_t pos = text.find(separator, start);
        if (pos == std::string::npos)
            break;
        out.push_back(text.substr(start, pos - start));
        start = pos + separator.size();
    }
    // A separator at the end adds no empty piece, though one in the middle does: "a..b." split at
    // "." gives "a", "" and "b".
    if (start < text.size())
        out.push_back(text.substr(start));
}

void SplitFromRight(const std::string &text, const std::string &separators,
                    std::list<std::string> &out, int maxPieces)
{
    std::string rest = text;
    for (int n = 0; n < maxPieces; ++n) {
        size_t pos = rest.find_last_of(separators);
        if (pos == std::string::npos)
            return;
        out.push_back(rest.substr(pos + 1));
        // The separator goes with the piece, so the next search finds the one before it: "a/b/c"
        // gives "c", "b" and then "a".
        rest.erase(pos);
    }
    out.push_back(rest);
}

uint32_t GetTickSeconds()
{
    return webrtc::TickTime::TickCount32() / 1000;
}

} // namespace VimoroRtc
