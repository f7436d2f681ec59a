#pragma once

#include "brokers/RObjectImpl.h"
#include "vordane_export.h"

namespace Zq {

// Base of every object with a run-time class name. Not polymorphic: the name
// comes from the identity that the most derived constructor of this library
// installed. Owns that identity; not copyable.
class VORDANE_EXPORT RObject
{
public:
    RObject();
    ~RObject();
    RObject(const RObject &) = delete;
    RObject &operator=(const RObject &) = delete;

    // The identity's class name, or "RObject" when none was installed. The
    // text is static; never free it.
    const char *getClassName() const;

protected:
    // Installs the identity of T, freeing the previous one.
    template <typename T> void installIdentity()
    {
        installIdentity(new RObjectImpl<T>, &destroyIdentity<T>);
    }

private:
    using Destroyer = void (*)(RObjectInterface *);
    template <typename T> static void destroyIdentity(RObjectInterface *identity)
    {
        delete static_cast<RObjectImpl<T> *>(identity);
    }
    void installIdentity(RObjectInterface *identity, Destroyer destroy);

    struct Holder;
    Holder *m_holder;
};

} // namespace Zq
