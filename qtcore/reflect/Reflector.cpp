/*
 * Turns the construction of an object into a registration call on the factory singleton; the
 * object keeps no state, so copying has nothing to carry over.
 */
#include "qtcore/reflect/Reflector.h"

Reflector::Reflector(std::string className, RReflectCreator creator)
{
    RReflectFactory::getInstance().Register(std::move(className), creator);
}

Reflector::Reflector(const Reflector &) {}

Reflector &Reflector::operator=(const Reflector &)
{
    return *this;
}

Reflector::~Reflector() = default;
