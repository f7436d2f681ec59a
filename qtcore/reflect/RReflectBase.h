#pragma once

#include <string>

#include "wendrill_export.h"

// Base of every class that can be created by name through RReflectFactory. It
// remembers the name under which the object was created.
class WENDRILL_EXPORT RReflectBase
{
public:
    RReflectBase();
    RReflectBase(const RReflectBase &other);
    RReflectBase &operator=(const RReflectBase &other);
    virtual ~RReflectBase();

    std::string getClassName();
    void setClassName(std::string &name);

private:
    std::string m_className;
};
