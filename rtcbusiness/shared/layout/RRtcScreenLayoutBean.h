#pragma once

#include "rtcbusiness/shared/layout/RRtcStreamInfo.h"
#include "rtcshared_export.h"

#include <string>
#include <utility>

namespace Zq::RRtc {

// The network address a screen is bound to, and whether it is to be used.
class RTCSHARED_EXPORT RRtcIpOptionsBean
{
public:
    RRtcIpOptionsBean() = default;
    RRtcIpOptionsBean(const std::string &ip, bool isValid)
        : m_ip(ip)
        , m_isValid(isValid)
    {}
    const std::string &ip() const { return m_ip; }
    void setIp(const std::string &ip) { m_ip = ip; }
    bool isValid() const { return m_isValid; }
    void setIsValid(bool valid) { m_isValid = valid; }

private:
    std::string m_ip;
    bool m_isValid = false;
};

// One screen (window) the layout engine may open: its id, name, rectangle,
// priority, layout style (0 automatic, n fixed style n, 100 + n lecture
// style n), whether it is hidden, and its network option (address, valid).
class RTCSHARED_EXPORT RRtcScreenLayoutBean
{
public:
    RRtcScreenLayoutBean() = default;
    RRtcScreenLayoutBean(int id, const std::string &name, bool hidden, bool secondFlag,
                         const RRtcStreamInfo &rect, int style, int pri,
                         const RRtcIpOptionsBean &ipOptions)
        : m_id(id)
        , m_name(name)
        , m_rect(rect)
        , m_pri(pri)
        , m_style(style)
        , m_hidden(hidden)
        , m_secondFlag(secondFlag)
        , m_ipOptions(ipOptions)
    {}

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    int secondId() const { return m_secondId; }
    const std::string &name() const { return m_name; }
    void setName(const std::string &name) { m_name = name; }
    // x, y, width and height in the record's four fields.
    const RRtcStreamInfo &rect() const { return m_rect; }
    void setRect(const RRtcStreamInfo &rect) { m_rect = rect; }
    int pri() const { return m_pri; }
    void setPri(int pri) { m_pri = pri; }
    int style() const { return m_style; }
    void setStyle(int style) { m_style = style; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    bool secondFlag() const { return m_secondFlag; }
    const RRtcIpOptionsBean &ipOptions() const { return m_ipOptions; }
    void setIpOptions(const RRtcIpOptionsBean &options) { m_ipOptions = options; }
    // A copy: the address and whether it is valid.
    std::pair<std::string, bool> option() const
    {
        return {m_ipOptions.ip(), m_ipOptions.isValid()};
    }
    void setOption(const std::string &ip, bool valid)
    {
        m_ipOptions = RRtcIpOptionsBean(ip, valid);
    }

private:
    int m_id = -1;
    int m_secondId = -1;
    std::string m_name;
    RRtcStreamInfo m_rect;
    int m_pri = -1;
    int m_style = -1;
    bool m_hidden = true;
    bool m_secondFlag = false;
    RRtcIpOptionsBean m_ipOptions;
};

} // namespace Zq::RRtc
