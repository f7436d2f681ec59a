#pragma once

#include "rtcshared_export.h"

#include "messages/RAppConfigGroup_t.h"
#include "rtcbusiness/shared/conference/RRtcConfigModule.h"

#include <string>

namespace Zq::RRtc {

// One group of the configuration tree: its modules by name.
class RTCSHARED_EXPORT RRtcConfigGroup
{
public:
    RRtcConfigGroup() = default;
    explicit RRtcConfigGroup(const slothjson::RAppConfigGroup_t &record)
        : m_record(record)
    {}
    ~RRtcConfigGroup() = default;

    // The module of that name, or an empty module.
    RRtcConfigModule findModule(const std::string &name) const;
    const slothjson::RAppConfigGroup_t &record() const { return m_record; }

private:
    slothjson::RAppConfigGroup_t m_record;
};

} // namespace Zq::RRtc
