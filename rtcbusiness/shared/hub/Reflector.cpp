/*
 * Constructing the object has one effect: the shared registry learns the name and creator.
 */
#include "rtcbusiness/shared/hub/Reflector.h"

namespace Zq {
namespace RRtc {

Reflector::Reflector(const std::string &className, RReflectRegistry::Creator creator)
{
    RReflectRegistry::instance().registerCreator(className, creator);
}

} // namespace RRtc
} // namespace Zq
