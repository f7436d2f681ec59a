#pragma once

#include "rtcshared_export.h"

#include "messages/RAppConfigModule_t.h"
#include "rtcbusiness/shared/conference/RRtcConfigProp.h"

#include <string>

namespace Zq::RRtc {

// One module of the configuration tree: properties and sub-modules.
class RTCSHARED_EXPORT RRtcConfigModule
{
public:
    RRtcConfigModule() = default;
    explicit RRtcConfigModule(const slothjson::RAppConfigModule_t &record)
        : m_record(record)
    {}
    ~RRtcConfigModule() = default;

    // The sub-module of that name, or an empty module.
    RRtcConfigModule findModule(const std::string &name) const;
    // The property of that name, or an empty property.
    RRtcConfigProp findProp(const std::string &name) const;
    const slothjson::RAppConfigModule_t &record() const { return m_record; }

private:
    slothjson::RAppConfigModule_t m_record;
};

} // namespace Zq::RRtc
