#pragma once

#include <string>

#include "cadrimo_export.h"

// A module the host loads (the login module, the home frame): a QWidget-based
// object that also derives from this interface. The host reads sign() to tell
// what kind of module it got: "rloginModule", "LoginDemoWindow" or
// "varnostModule"; any other sign is a plain module.
class CADRIMO_EXPORT RModuleInterface
{
public:
    RModuleInterface();
    virtual ~RModuleInterface();

    virtual std::string sign() = 0;

    RModuleInterface(const RModuleInterface &) = delete;
    RModuleInterface &operator=(const RModuleInterface &) = delete;
};
