/*
 * Holds the process-wide V6 service address behind one mutex, while language, version and
 * domain-cache formatting are passed straight on to the classes that implement them.
 */
#include "restclient/operations/RRazUvodaRestfulMgrV6.h"

#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/ZQSandripParmMakeV6.h"

#include <mutex>

#ifndef SANDRIP_DEFAULT_REST_DOMAIN
#define SANDRIP_DEFAULT_REST_DOMAIN "https://rest.example.invalid"
#endif

namespace {

// Guards both the write and the read of g_domain. restfulDomain() makes its copy while the lock is
// held, so a caller's text stays intact when setRestfulDomain() runs later.
std::mutex g_domainLock;
std::string g_domain = SANDRIP_DEFAULT_REST_DOMAIN;

} // namespace

RRazUvodaRestfulMgrV6::~RRazUvodaRestfulMgrV6() = default;

void RRazUvodaRestfulMgrV6::setRestfulDomain(std::string domain)
{
    std::lock_guard<std::mutex> lock(g_domainLock);
    g_domain = std::move(domain);
}

std::string RRazUvodaRestfulMgrV6::restfulDomain()
{
    std::lock_guard<std::mutex> lock(g_domainLock);
    return g_domain;
}

void RRazUvodaRestfulMgrV6::updateAppLanguage(std::string language)
{
    ZQSandripParmMakeV6::updateAppLanguage(std::move(language));
}

bool RRazUvodaRestfulMgrV6::updateVersion(std::string version)
{
    return ZQSandripParmMakeV6::updateVersion(std::move(version));
}

slothjson::RSandripGetVersionRsp_t
RRazUvodaRestfulMgrV6::format_restfulDomainCache(const slothjson::RSandripDoamins_t &domains)
{
    return RRazUvodaRestfulMgr::format_restfulDomainCache(domains);
}
