#include "rtcbusiness/shared/hub/RReflectBase.h"

namespace Zq {
namespace RRtc {

RReflectBase::RReflectBase() = default;

RReflectBase::~RReflectBase() = default;

} // namespace RRtc
} // namespace Zq
