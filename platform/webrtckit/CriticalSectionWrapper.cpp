#include "platform/webrtckit/CriticalSectionWrapper.h"

namespace webrtc {

std::unique_ptr<CriticalSectionWrapper> CriticalSectionWrapper::CreateCriticalSection()
{
    return std::unique_ptr<CriticalSectionWrapper>(new CriticalSectionWrapper());
}

CriticalSectionWrapper::~CriticalSectionWrapper() = default;

void CriticalSectionWrapper::Enter()
{
    mutex_.lock();
}

void CriticalSectionWrapper::Leave()
{
    mutex_.unlock();
}

} // namespace webrtc
