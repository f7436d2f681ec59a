// A plug-in as the programs load them: its classes register with the
// reflection factory from static initialisers while the library loads.
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/Reflector.h"

#include <string>

namespace {

struct PluginObject : RReflectBase
{
};

RReflectBase *makePluginObject()
{
    return new PluginObject;
}

struct RegisterAll
{
    RegisterAll()
    {
        for (int i = 0; i < 200; ++i)
            Reflector("ReflectTestPlugin" + std::to_string(i), &makePluginObject);
    }
};

const RegisterAll registered;

} // namespace
