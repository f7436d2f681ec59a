#pragma once

#include "rtcbusiness/shared/hub/RReflectRegistry.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// Registers one class by name when constructed; one static instance per
// registered class, built at load.
class RTCSHARED_EXPORT Reflector
{
public:
    Reflector(const std::string &className, RReflectRegistry::Creator creator);

    template <typename T> static RReflectBase *create() { return new T; }
};

} // namespace RRtc
} // namespace Zq
