#include "rtcbusiness/shared/rest/RRestfulSeams.h"

namespace Zq::RRtc {

RRestfulResultConsumer::~RRestfulResultConsumer() = default;
RRestfulListLoader::~RRestfulListLoader() = default;
RRestfulManagerCalls::~RRestfulManagerCalls() = default;

} // namespace Zq::RRtc
