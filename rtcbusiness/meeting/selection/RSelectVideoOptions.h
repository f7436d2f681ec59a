#pragma once

#include "rtcengine/managers/ZQEngineRecords.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zq::RRtc {

// A selection thread's own options: which binder gives the big rectangles
// their terminals, and how long a polled rectangle keeps its terminal. The
// conference's select-video options (the cache's) carry the same choices for
// the cycle itself.
class RSelectVideoOptions
{
public:
    // 1: a terminal already in a fixed rectangle of the mode stays there
    // (the remembering binder); any other value: the plain binder.
    enum eBindBigRectFunctionVersion : int { eBindBigRect = 0, eBindBigRectV2 = 1 };

    RSelectVideoOptions() = default;
    RSelectVideoOptions(const RSelectVideoOptions &) = default;
    RSelectVideoOptions &operator=(const RSelectVideoOptions &) = default;
    virtual ~RSelectVideoOptions() = default;

    eBindBigRectFunctionVersion bindBigRectFunctionVersion() const { return m_version; }
    void bindBigRectFunctionVersion(eBindBigRectFunctionVersion version) { m_version = version; }
    std::int32_t pollDuration() const { return m_pollDuration; }
    void setPollDuration(std::int32_t ms) { m_pollDuration = ms; }

private:
    eBindBigRectFunctionVersion m_version = eBindBigRectV2;
    std::int32_t m_pollDuration = 30000;
};

// A stream request waiting for acknowledgements: the request, and per
// network address whether that address acknowledged it.
class RAckReachOptions
{
public:
    RAckReachOptions() = default;
    RAckReachOptions(const RAckReachOptions &) = default;
    RAckReachOptions &operator=(const RAckReachOptions &) = default;
    virtual ~RAckReachOptions() = default;

    VimoroRtc::RequestVideoParam param() const { return m_param; }
    void setParam(VimoroRtc::RequestVideoParam param) { m_param = param; }
    std::map<std::string, bool> ip2AckReachMap() const { return m_ip2AckReach; }
    // False for an address never set; asking does not add it.
    bool isReach(const std::string &ip) const
    {
        const auto it = m_ip2AckReach.find(ip);
        return it != m_ip2AckReach.end() && it->second;
    }
    void setIsReach(const std::string &ip, bool reach) { m_ip2AckReach[ip] = reach; }
    // Every address acknowledged (true for a request without addresses).
    bool isAllReach() const
    {
        for (const auto &[ip, reach] : m_ip2AckReach)
            if (!reach)
                return false;
        return true;
    }

private:
    VimoroRtc::RequestVideoParam m_param;
    std::map<std::string, bool> m_ip2AckReach;
};

// A stream selection sent to an external stream peer: the peer's uid, the
// text sent and whether the peer acknowledged it.
class RTransAckReachOptions
{
public:
    RTransAckReachOptions() = default;
    RTransAckReachOptions(const RTransAckReachOptions &) = default;
    RTransAckReachOptions &operator=(const RTransAckReachOptions &) = default;
    virtual ~RTransAckReachOptions() = default;

    void setParam(std::int32_t uid, const std::string &data, bool reach)
    {
        m_uid = uid;
        m_data = data;
        m_reach = reach;
    }
    std::int32_t uid() const { return m_uid; }
    void setUid(std::int32_t uid) { m_uid = uid; }
    std::string data() const { return m_data; }
    void setData(const std::string &data) { m_data = data; }
    bool isReach() const { return m_reach; }
    void setIsReach(bool reach) { m_reach = reach; }

private:
    std::int32_t m_uid = -1;
    std::string m_data;
    bool m_reach = false;
};

} // namespace Zq::RRtc
