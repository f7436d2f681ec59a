/*
 * Anchors the class by defining its virtual destructor out of line.
 */
#include "rtcbusiness/meeting/room/IZentrolSystemMessageInfo.h"

namespace ZQ {

IZentrolSystemMessageInfo::~IZentrolSystemMessageInfo() = default;

} // namespace ZQ
