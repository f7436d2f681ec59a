#pragma once

#include "sandrip_export.h"

#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripGetVersionRsp_t.h"

#include <string>

// The service's REST API, version 6: its process-wide address, language and
// API version. The settings of the two API families are independent.
class SANDRIP_EXPORT RRazUvodaRestfulMgrV6
{
public:
    RRazUvodaRestfulMgrV6() = default;
    RRazUvodaRestfulMgrV6(const RRazUvodaRestfulMgrV6 &) = default;
    RRazUvodaRestfulMgrV6 &operator=(const RRazUvodaRestfulMgrV6 &) = default;
    virtual ~RRazUvodaRestfulMgrV6();

    static void setRestfulDomain(std::string domain);
    static std::string restfulDomain();
    static void updateAppLanguage(std::string language);
    // The version is one path segment ([A-Za-z0-9._-], not "." or ".."); any
    // other text is refused and the current version kept.
    static bool updateVersion(std::string version);
    static slothjson::RSandripGetVersionRsp_t
    format_restfulDomainCache(const slothjson::RSandripDoamins_t &domains);
};
