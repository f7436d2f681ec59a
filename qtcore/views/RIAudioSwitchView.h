#pragma once

#include <boost/signals2/signal.hpp>

#include "qtcore/views/RIView.h"
#include "wendrill_export.h"

// The "Connect Audio" button with its confirmation dialog and tip.
class WENDRILL_EXPORT RIAudioSwitchView : public RIView
{
public:
    RIAudioSwitchView();
    ~RIAudioSwitchView() override;

    virtual void showConnectAudioTip() = 0;
    virtual void hideConnectAudioTip() = 0;
    virtual bool isConnectAudioTipVisible() = 0;
    virtual void showConnectAudioTipLater(int msec) = 0;
    virtual void clickAudioSwitch() = 0;
    virtual void hideAudioSwitchTips() = 0;

    // Connect the meeting audio; mute when the microphone is to stay off.
    boost::signals2::signal<void(bool mute)> signal_connectAudio;
};
