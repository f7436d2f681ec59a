#pragma once

#include "qtcore/views/RIView.h"
#include "wendrill_export.h"

// An application view: requested by the meeting engine, registered by no
// library, so the engine keeps none.
class WENDRILL_EXPORT RIApplicationView : public RIView
{
public:
    RIApplicationView();
    ~RIApplicationView() override;
};
