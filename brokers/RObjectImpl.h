#pragma once

#include "brokers/RObjectInterface.h"

namespace Zq {

// The identity of class T: its name is T::getClassNameStatic().
template <typename T> class RObjectImpl final : public RObjectInterface
{
public:
    const char *getClassName() const override { return T::getClassNameStatic(); }
};

} // namespace Zq
