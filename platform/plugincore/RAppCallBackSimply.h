#pragma once

#include "cadrimo_export.h"

// What a page plug-in's root object may hand the host for calls back into
// the plug-in. No plug-in of this program offers one: their callback
// operation answers null.
class CADRIMO_EXPORT RAppCallBackSimply
{
public:
    RAppCallBackSimply();
    virtual ~RAppCallBackSimply();

    RAppCallBackSimply(const RAppCallBackSimply &) = delete;
    RAppCallBackSimply &operator=(const RAppCallBackSimply &) = delete;
};
