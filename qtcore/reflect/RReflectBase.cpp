/*
 * Keeps the class name as the object's own copy, so it outlives the string passed in and goes
 * along when the object is copied.
 */
#include "qtcore/reflect/RReflectBase.h"

RReflectBase::RReflectBase() = default;
RReflectBase::RReflectBase(const RReflectBase &other) = default;
RReflectBase &RReflectBase::operator=(const RReflectBase &other) = default;
RReflectBase::~RReflectBase() = default;

std::string RReflectBase::getClassName()
{
    return m_className;
}

void RReflectBase::setClassName(std::string &name)
{
    m_className = name;
}
