#pragma once

#include "cadrimo_export.h"

// The meeting client's callback side: the meeting client calls it when the
// meeting program reports a result or an event. The callbacks are added with
// the meeting driver; for now the interface is its identity.
class CADRIMO_EXPORT VideoClientCallBack
{
public:
    virtual ~VideoClientCallBack();
};
