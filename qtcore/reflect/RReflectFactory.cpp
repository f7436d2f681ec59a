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
    m_creators.insert(std::make_pair(std::move(className), creator));
}

RReflectBase *RReflectFactory::getObject(std::string className)
{
    const auto it = m_creators.find(className);
    if (it == m_creators.end())
        return nullptr;
    RReflectBase *object = it->second();
    if (object)
        object->setClassName(className);
    return object;
}
