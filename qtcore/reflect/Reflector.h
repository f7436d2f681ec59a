#pragma once

#include <string>

#include "qtcore/reflect/RReflectFactory.h"
#include "wendrill_export.h"

// Registers a creator with the reflection factory from its constructor; a
// library defines one static Reflector per class it makes creatable by name.
// Copies register nothing, and destroying one leaves the registry as it is.
class WENDRILL_EXPORT Reflector
{
public:
    Reflector(std::string className, RReflectCreator creator);
    Reflector(const Reflector &other);
    Reflector &operator=(const Reflector &other);
    virtual ~Reflector();
};
