/*
 * Forwards the kit's lock to a core critical section that each wrapper owns.
 */
#include "platform/webrtckit/CriticalSectionWrapper.h"

#include "platform/corelib/RCriticalSectionWrapper.h"

namespace webrtc {

std::unique_ptr<CriticalSectionWrapper> CriticalSectionWrapper::CreateCriticalSection()
{
    std::unique_ptr<CriticalSectionWrapper> cs(new CriticalSectionWrapper());
    // Enter and Leave use cs_ unchecked, so a wrapper without one is not handed out.
    if (!cs->cs_)
        return nullptr;
    return cs;
}

CriticalSectionWrapper::CriticalSectionWrapper()
    : cs_(Zq::RCriticalSectionWrapper::CreateCriticalSection())
{}

CriticalSectionWrapper::~CriticalSectionWrapper() = default;

void CriticalSectionWrapper::Enter()
{
    cs_->Enter();
}

void CriticalSectionWrapper::Leave()
{
    cs_->Leave();
}

} // namespace webrtc
