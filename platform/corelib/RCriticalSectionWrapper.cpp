#include "platform/corelib/RCriticalSectionWrapper.h"

#include <mutex>
#include <new>

namespace Zq {

namespace {

class RRecursiveCriticalSection final : public RCriticalSectionWrapper
{
public:
    void Enter() override { m_mutex.lock(); }
    void Leave() override { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

} // namespace

RCriticalSectionWrapper::~RCriticalSectionWrapper() = default;

RCriticalSectionWrapper *RCriticalSectionWrapper::CreateCriticalSection()
{
    return new (std::nothrow) RRecursiveCriticalSection;
}

} // namespace Zq
