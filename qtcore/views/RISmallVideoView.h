#pragma once

#include "qtcore/views/RIRenderView.h"
#include "qtcore/views/RIView.h"
#include "wendrill_export.h"

// Owner of the floating small-video window beside the main window.
class WENDRILL_EXPORT RISmallVideoView : public RIView
{
public:
    RISmallVideoView();
    ~RISmallVideoView() override;

    // Creates the window on the first call; the same one afterwards.
    virtual RIRenderView *createSmallVideoWidget() = 0;
    // The number of video rectangles of the current layout ("Cout" as the
    // presenters name it).
    virtual void updateRectCout(int count) = 0;
    virtual void closeSmallVideoWidget() = 0;
    // Shows the window only when it exists and the rectangle count is not 0.
    virtual void showSmallVideoWidget() = 0;
    virtual void hideSmallVideoWidget() = 0;
};
