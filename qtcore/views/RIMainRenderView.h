#pragma once

#include "qtcore/views/RIRenderView.h"
#include "qtcore/views/RIView.h"
#include "wendrill_export.h"

// Supplier of the render view of a screen that shows video only.
class WENDRILL_EXPORT RIMainRenderView : public RIView
{
public:
    RIMainRenderView();
    ~RIMainRenderView() override;

    // Creates the render widget on the first call; the same one afterwards.
    virtual RIRenderView *renderView() = 0;
};
