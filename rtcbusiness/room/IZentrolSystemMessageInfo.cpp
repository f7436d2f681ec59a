#include "rtcbusiness/room/IZentrolSystemMessageInfo.h"

namespace ZQ {

IZentrolSystemMessageInfo::~IZentrolSystemMessageInfo() = default;

} // namespace ZQ
