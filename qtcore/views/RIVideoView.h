#pragma once

#include <boost/signals2/signal.hpp>

#include <list>
#include <string>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "qtcore/views/RViewStates.h"
#include "wendrill_export.h"

// The camera button, its arrow and the camera device menu of the control bar.
// A non-const reference argument is a question the presenter answers before
// the emission returns.
class WENDRILL_EXPORT RIVideoView : public RIView
{
public:
    RIVideoView();
    ~RIVideoView() override;

    virtual void setCameraState(zqview::eCameraState state) = 0;
    // Shows the device menu beside the widget of that object name.
    virtual void showVideoTip(const std::string &anchorName) = 0;
    virtual void hideVideoTip() = 0;
    virtual void updateVideoTipStyle() = 0;
    virtual void hideVideoMenus() = 0;

    // The camera button asks for this state.
    boost::signals2::signal<void(zqview::eCameraState)> signal_changeVideoState;
    boost::signals2::signal<void(std::list<rudvane::RVideoInfo> &)> signal_getDevList;
    boost::signals2::signal<void(std::string &)> signal_getCurrentDevice;
    boost::signals2::signal<void(const std::string &)> signal_setCurrentDevice;
    boost::signals2::signal<void(zqview::eCameraState &)> signal_getCameraState;
};
