#include "rtcbusiness/shared/hub/RReflectRegistry.h"

#include "rtcbusiness/shared/hub/RReflectBase.h"

namespace Zq {
namespace RRtc {

RReflectRegistry &RReflectRegistry::instance()
{
    // Never destroyed: objects made at load may register or be made during
    // another library's teardown.
    static RReflectRegistry *registry = new RReflectRegistry;
    return *registry;
}

void RReflectRegistry::registerCreator(const std::string &className, Creator creator)
{
    if (!creator)
        return;
    RMutexLocker hold(m_lock);
    m_creators.emplace(className, creator);
}

RReflectBase *RReflectRegistry::createObject(const std::string &className)
{
    Creator creator = nullptr;
    {
        RMutexLocker hold(m_lock);
        auto it = m_creators.find(className);
        if (it == m_creators.end())
            return nullptr;
        creator = it->second;
    }
    RReflectBase *object = creator();
    if (object)
        object->setClassName(className);
    return object;
}

bool RReflectRegistry::isRegistered(const std::string &className)
{
    RMutexLocker hold(m_lock);
    return m_creators.count(className) != 0;
}

} // namespace RRtc
} // namespace Zq
