#pragma once

// Small services of the engine: folder creation, the program folder, IPv4
// text and number conversions, an IPv6 test, text splitting and the
// seconds-since-start clock.

#include "ferolin_export.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

// Creates every missing folder of path ("/" or "\" separated); 0, or -1 when
// the last creation attempted failed.
FEROLIN_EXPORT int CreateDirectoryTree(const char *path);
// The folder of the running program, without a trailing separator.
FEROLIN_EXPORT std::string GetModulePath();
FEROLIN_EXPORT uint32_t IpStringToInt(const std::string &text);
FEROLIN_EXPORT std::string IpIntToString(uint32_t number);
FEROLIN_EXPORT bool IsIPv6Address(const std::string &text);
// A service address whose host is a bare IPv6 literal ("https://2001:db8::5")
// gets the brackets a URL needs ("https://[2001:db8::5]"), for http and
// https alike; anything else comes back unchanged.
FEROLIN_EXPORT std::string BracketIPv6Url(const std::string &url);
FEROLIN_EXPORT void SplitString(const std::string &text, const std::string &separator,
                                std::list<std::string> &out);
// Splits off at most maxPieces (1 or 2) pieces at the last of the separator
// characters, from the right, then appends what is left.
FEROLIN_EXPORT void SplitFromRight(const std::string &text, const std::string &separators,
                                   std::list<std::string> &out, int maxPieces = 2);
// Milliseconds since system start (32-bit tick count) divided by 1000.
FEROLIN_EXPORT uint32_t GetTickSeconds();
// The leading decimal digits of text as a number (an optional sign first);
// 0 when there are none.
FEROLIN_EXPORT long long LeadingInt(const std::string &text);

} // namespace VimoroRtc
