#pragma once

#include "vordane_export.h"

namespace Zq {

// An identity: tells the run-time class name of the object that owns it.
// Identities are created and destroyed only by Zq::RObject, which knows their
// concrete type; hence no virtual destructor, and a protected one.
class VORDANE_EXPORT RObjectInterface
{
public:
    virtual const char *getClassName() const = 0;

    RObjectInterface() = default;
    RObjectInterface(const RObjectInterface &) {}
    RObjectInterface &operator=(const RObjectInterface &) { return *this; }

protected:
    ~RObjectInterface() = default;
};

} // namespace Zq
