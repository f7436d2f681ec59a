#pragma once

#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// An object made by class name through the reflection registry; knows the
// name it was made under.
class RTCSHARED_EXPORT RReflectBase
{
public:
    RReflectBase();
    RReflectBase(const RReflectBase &) = delete;
    RReflectBase &operator=(const RReflectBase &) = delete;
    virtual ~RReflectBase();

    const std::string &className() const { return m_className; }
    void setClassName(const std::string &name) { m_className = name; }

private:
    std::string m_className;
};

} // namespace RRtc
} // namespace Zq
