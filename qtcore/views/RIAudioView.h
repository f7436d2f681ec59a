/*
 * Defines a two-way contract between the audio button and its presenter: pure virtual methods
 * bring state changes into the view, signals carry requests and questions out of it. Slots run
 * synchronously inside the emission, which is what lets a question come back answered through its
 * reference argument. Boost signals cannot be copied, so neither can a view.
 */
#pragma once

#include <boost/signals2/signal.hpp>

#include <list>
#include <string>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "qtcore/views/RViewStates.h"
#include "wendrill_export.h"

// The microphone button, its arrow and the audio device menu. The getters are
// questions: the view emits with an empty object and reads what the
// connected presenter wrote into it before the emission returned.
class WENDRILL_EXPORT RIAudioView : public RIView
{
public:
    RIAudioView();
    ~RIAudioView() override;

    virtual void setMicState(zqview::eMicState state) = 0;
    virtual void setMicVolume(int level) = 0;
    virtual void updateAudioDevices() = 0;
    virtual void onChairTransfer(int newChairUserId) = 0;
    virtual void onCoHostTransfer() = 0;
    virtual void onAllUserMuteAudio(bool isMute) = 0;
    virtual void onUserForceMuteAudio(bool isForceMute) = 0;
    virtual void onAllUserHandDown() = 0;
    virtual void onUserHandUp(int userId, bool handUp, const std::string &userName) = 0;
    virtual void onUserReplyHandUp(int userId, bool agree) = 0;
    virtual void onUserMuteAudio(int userId, bool isMute) = 0;
    // false turns the button into a disabled speaker indicator.
    virtual void showSpeakerOnly(bool keepState) = 0;
    virtual void updateMicState(zqview::eMicState state) = 0;
    virtual void updateMicVolume(int level) = 0;
    virtual void resetAudioDevices() = 0;
    virtual void hideAudioDeviceMenu() = 0;
    virtual void setCurrentMic(const std::string &deviceId) = 0;
    virtual void setCurrentSpeaker(const std::string &deviceId) = 0;
    virtual void setDisconnectAudioVisible(bool visible) = 0;
    virtual void refreshAudioDevices() = 0;
    // The anchor is given by name rather than as a widget pointer, so a caller needs no access to
    // the widget itself.
    virtual void showAudioDeviceMenu(const std::string &anchorName) = 0;
    virtual void closeAudioDeviceMenu() = 0;
    virtual void onRollCall(bool started) = 0;
    virtual void changeMeetSkin() = 0;

    // The requested state: 1 to mute, 2 to open.
    boost::signals2::signal<void(zqview::eMicState state)> signal_changeAudioState;
    // Slots work on the caller's own list. With two slots connected, the second sees what the
    // first put in, so a slot that appends without clearing adds to it.
    boost::signals2::signal<void(std::list<rudvane::RAudioInfo> &list)> signal_getRecordDevList;
    boost::signals2::signal<void(std::list<rudvane::RAudioInfo> &list)> signal_getPlayDevList;
    boost::signals2::signal<void(std::string &deviceId)> signal_getRecordDevice;
    boost::signals2::signal<void(std::string &deviceId)> signal_getPlayoutDevice;
    // The const reference marks a command: the id travels outward only, while the two signals
    // above bring one back.
    boost::signals2::signal<void(const std::string &deviceId)> signal_setRecordDevice;
    boost::signals2::signal<void(const std::string &deviceId)> signal_setPlayoutDevice;
    // With no slot connected the variable keeps its value, so initialise it before emitting: a
    // bool set to false then reads back as false.
    boost::signals2::signal<void(bool &isChair)> signal_getIsChair;
    boost::signals2::signal<void(int &userId)> signal_getUserId;
    boost::signals2::signal<void(rudvane::RUserInfo &info)> signal_getUserInfo;
    boost::signals2::signal<void(rudvane::RRoomInfo &info)> signal_getRoomInfo;
    boost::signals2::signal<void(rudvane::RRoomDetailInfo &info)> signal_getRoomDetailInfo;
    // The last speaker went away.
    boost::signals2::signal<void()> signal_noOutPutDeviceAudio;
    boost::signals2::signal<void()> signal_disconnectAudio;
};
