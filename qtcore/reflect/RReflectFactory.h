#pragma once

#include <map>
#include <string>

#include "platform/corelib/RMutex.h"
#include "wendrill_export.h"

class RReflectBase;

// A function that makes a new object the caller owns; never returns null.
typedef RReflectBase *(*RReflectCreator)();

// The one process-wide registry of creators by class name. Libraries register
// their classes from static initialisers (see Reflector); any code may then
// create an object knowing only its class name. The registry only grows.
// Registration happens while libraries load, which may be on any thread
// (plug-ins are loaded off the GUI thread), and can cross a lookup: the
// registry is guarded by its own lock. Creators run outside it, so a creator
// may itself use the factory.
class WENDRILL_EXPORT RReflectFactory
{
public:
    // Created on first use, so registration works from any library's static
    // initialisers whatever order the libraries are initialised in.
    static RReflectFactory &getInstance();

    // Records the creator under the name. A null creator is ignored; the first
    // registration of a name wins and later ones are dropped.
    void Register(std::string className, RReflectCreator creator) ZQ_EXCLUDES(m_lock);

    // A new object of the named class (exact, case-sensitive match) with its
    // class name set, or null when the name is not registered.
    RReflectBase *getObject(std::string className) ZQ_EXCLUDES(m_lock);

    ~RReflectFactory();
    RReflectFactory(const RReflectFactory &) = delete;
    RReflectFactory &operator=(const RReflectFactory &) = delete;

private:
    RReflectFactory();

    Zq::RMutex m_lock;
    std::map<std::string, RReflectCreator> m_creators ZQ_GUARDED_BY(m_lock);
};
