#include "rtcbusiness/shared/conference/RRtcGroupItem.h"

namespace Zq::RRtc {

RRtcGroupItem::RRtcGroupItem(int id, int groupType, std::string name, std::string confId,
                             std::string confDomain)
    : m_id(id)
    , m_groupType(groupType)
    , m_name(std::move(name))
    , m_confId(std::move(confId))
    , m_confDomain(std::move(confDomain))
{}

} // namespace Zq::RRtc
