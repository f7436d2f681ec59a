#pragma once

#include "rtcshared_export.h"

#include <string>

namespace Zq::RRtc {

// One group meeting room (breakout group) of the conference.
class RTCSHARED_EXPORT RRtcGroupItem
{
public:
    RRtcGroupItem() = default;
    RRtcGroupItem(int id, int groupType, std::string name, std::string confId,
                  std::string confDomain);

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    int groupType() const { return m_groupType; }
    void setType(int type) { m_groupType = type; }
    std::string groupName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::string confId() const { return m_confId; }
    void setConfId(std::string id) { m_confId = std::move(id); }
    std::string confDomain() const { return m_confDomain; }
    void setConfDomain(std::string domain) { m_confDomain = std::move(domain); }

private:
    int m_id = -1;
    int m_groupType = -1;
    std::string m_name;
    std::string m_confId;
    std::string m_confDomain;
};

} // namespace Zq::RRtc
