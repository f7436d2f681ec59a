#pragma once

#include "rtcshared_export.h"

#include <cstdint>
#include <list>
#include <string>

namespace Zq::RRtc {

// One property value of the configuration tree, with typed readings. An
// empty value reads as 0, 0.0, false or an empty list.
class RTCSHARED_EXPORT RRtcConfigProp
{
public:
    RRtcConfigProp() = default;
    explicit RRtcConfigProp(std::string value)
        : m_value(std::move(value))
    {}

    std::string toString() const { return m_value; }
    // "1", "0", "true" or "false"; anything else is false, and `*error`
    // (when given) is set instead of raising an error.
    bool toBool(bool *error = nullptr) const;
    int toInt() const;
    unsigned toUInt() const { return static_cast<unsigned>(toInt()); }
    int64_t toInt64() const;
    double toReal() const;
    std::list<RRtcConfigProp> toList() const;

private:
    std::string m_value;
};

} // namespace Zq::RRtc
