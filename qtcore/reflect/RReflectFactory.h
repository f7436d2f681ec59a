#pragma once

#include <map>
#include <string>

#include "wendrill_export.h"

class RReflectBase;

// A function that makes a new object the caller owns; never returns null.
typedef RReflectBase *(*RReflectCreator)();

// The one process-wide registry of creators by class name. Libraries register
// their classes from static initialisers (see Reflector); any code may then
// create an object knowing only its class name. The registry only grows.
// Registration happens while libraries load and creation on the GUI thread:
// the factory takes no lock of its own.
class WENDRILL_EXPORT RReflectFactory
{
public:
    // Created on first use, so registration works from any library's static
    // initialisers whatever order the libraries are initialised in.
    static RReflectFactory &getInstance();

    // Records the creator under the name. A null creator is ignored; the first
    // registration of a name wins and later ones are dropped.
    void Register(std::string className, RReflectCreator creator);

    // A new object of the named class (exact, case-sensitive match) with its
    // class name set, or null when the name is not registered.
    RReflectBase *getObject(std::string className);

    ~RReflectFactory();
    RReflectFactory(const RReflectFactory &) = delete;
    RReflectFactory &operator=(const RReflectFactory &) = delete;

private:
    RReflectFactory();

    std::map<std::string, RReflectCreator> m_creators;
};
