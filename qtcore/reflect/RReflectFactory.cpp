/*
 * Stores creators by class name and builds objects from them, holding the lock only while the map
 * itself is used.
 */
#include "qtcore/reflect/RReflectFactory.h"

#include "qtcore/reflect/RReflectBase.h"

RReflectFactory::RReflectFactory() = default;
RReflectFactory::~RReflectFactory() = default;

RReflectFactory &RReflectFactory::getInstance()
{
    static RReflectFactory factory;
    return factory;
}

void RReflectFactory::Register(std::string className, RReflectCreator creator)
{
    if (!creator)
        return;
    Zq::RMutexLocker guard(m_lock);
    // insert leaves an existing entry untouched, where assigning through operator[] would replace
    // the first registration.
    m_creators.insert(std::make_pair(std::move(className), creator));
}

RReflectBase *RReflectFactory::getObject(std::string className)
{
    RReflectCreator creator = nullptr;
    {
        Zq::RMutexLocker guard(m_lock);
        const auto it = m_creators.find(className);
        if (it == m_creators.end())
            return nullptr;
        // The pointer is copied out because the iterator may be used only under the lock, which
        // ends with this block.
        creator = it->second;
    }
    RReflectBase *object = creator();
    if (object)
        object->setClassName(className);
    return object;
}
