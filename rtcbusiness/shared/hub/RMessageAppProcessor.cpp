/*
 * Makes the class creatable by name through a file-scope object constructed during static
 * initialization; all behaviour comes from the base class.
 */
#include "rtcbusiness/shared/hub/RMessageAppProcessor.h"

#include "rtcbusiness/shared/hub/Reflector.h"

namespace Zq {
namespace RRtc {

namespace {
const Reflector g_reflectAppProcessor("RMessageAppProcessor",
                                      &Reflector::create<RMessageAppProcessor>);
}

RMessageAppProcessor::RMessageAppProcessor() = default;

RMessageAppProcessor::~RMessageAppProcessor() = default;

} // namespace RRtc
} // namespace Zq
