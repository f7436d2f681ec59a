/*
 * Connects the hand-up button to its presenter: meeting events and request results come in through
 * pure virtual methods, and the user's clicks go out through signals. Many of the event methods
 * have the same signatures as those of RIAudioView, so one meeting event can be passed to both
 * views with the same arguments.
 */
#pragma once

#include <boost/signals2/signal.hpp>

#include <string>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewStates.h"
#include "wendrill_export.h"

// The hand-up button and its arrow ("Hnadup" is the name the presenters use).
class WENDRILL_EXPORT RIHnadupView : public RIView
{
public:
    RIHnadupView();
    ~RIHnadupView() override;

    virtual void onChairTransfer(int newChairUserId) = 0;
    virtual void onCoHostTransfer() = 0;
    virtual void setHandupState(zqview::eHnadupState state) = 0;
    virtual void onAllUserMuteAudio(bool isMute) = 0;
    virtual void onUserForceMuteAudio(bool isForceMute) = 0;
    virtual void onAllUserHandDown() = 0;
    virtual void onUserHandUp(int userId, bool handUp, const std::string &userName) = 0;
    virtual void onUserReplyHandUp(int userId, bool agree) = 0;
    virtual void onUserMuteAudio(int userId, bool isMute) = 0;
    // A raised hand is confirmed separately from the request: signal_handup returns nothing, and
    // success or an error reason arrives through this call.
    virtual void onHandUpResult(bool success, const std::string &errorReason) = 0;
    virtual void onHandDownResult(bool success, const std::string &errorReason) = 0;
    virtual void updateMicState(zqview::eMicState state) = 0;
    virtual void onRollCall(bool started) = 0;

    boost::signals2::signal<void()> signal_handup;
    boost::signals2::signal<void()> signal_handDown;
    // Carries the anchor's name in the form that RIAudioView::showAudioDeviceMenu accepts.
    boost::signals2::signal<void(const std::string &anchorName)> signal_showAudioDeviceMenu;
};
