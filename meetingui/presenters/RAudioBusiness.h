#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "qtcore/views/RViewStates.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QString>

#include <cstdint>
#include <string>

#include "mivarex_export.h"

namespace rudvane {
class RAudioDeviceMgr;
}

namespace Zq::RDaveVOPresenter {

// The local microphone and the meeting audio: mute and unmute (oneself or a
// participant), connect and disconnect the audio, choose the microphone and
// speaker. Whatever changes the local audio state ends in one fan-out, so
// the microphone button, the roster, the share control bar and the hand-up
// view all show the same state. GUI thread; views and managers may be null.
class MIVAREX_EXPORT RAudioBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RAudioBusiness(QObject *parent = nullptr);
    ~RAudioBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    // rudvane::eRDevSate to the microphone state views show: 0 none, 1
    // open -> 2, 2 muted -> 1; anything else counts as none.
    static zqview::eMicState micStateOf(int devState);

    // One notice of the audio-device adapter (a device added, removed, made
    // the default), on the GUI thread.
    enum class DeviceNotice {
        RecordAdded,
        RecordRemoved,
        RecordDefault,
        PlayoutAdded,
        PlayoutRemoved,
        PlayoutDefault
    };

public Q_SLOTS:
    void slot_changeAudioState(zqview::eMicState micState);
    void slot_changeAudioStateBySuid(int suid, zqview::eMicState micState);
    // A user's audio device state (rudvane::eRDevSate); startDefault false
    // when the host muted or unmuted him.
    void slot_userAudioStateUpdate(qint64 userId, int devState, bool startDefault);
    // The own voice's level (the audio-device adapter's quality report,
    // 1 silent .. 1600 and more loud; 0 or below is no report): shown while
    // the own microphone is open, never for an audience member.
    void slot_AudioQualityLevel(int level);
    // A level of the local user for the microphone button, the roster and
    // the share control bar.
    void slot_userAudioVolumeUpdate(qint64 userId, int level, bool startDefault);
    void slot_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_UserMuteAudioConfirm(int userId, bool isMute);
    void slot_ConnectAudio(bool mute);
    void slot_DisconnectAudio();
    void slot_setRecordDevice(const std::string &deviceId);
    void slot_setPlayoutDevice(const std::string &deviceId);

    // The participant panel's microphone and hand requests, and the room's
    // hand and mute reports shown in it.
    void connectParticipants();
    void slot_participantEvent(const Zq::RDaveVOPresenter::RParticipantEvent &event);
    // The device menu half: the microphone view's device questions, and the
    // facade's device notices (any thread) turned into refreshes on the GUI
    // thread by a child object that leaves the facade with the presenter.
    void connectDeviceMenu();
    void connectDeviceSettings();
    void onAudioDevicesChanged();
    void onDeviceNotice(DeviceNotice notice, const rudvane::RAudioInfo &info);
    // The volume of the microphone (1) or speaker (2) in use changed: the
    // settings' sliders follow.
    void onDeviceVolume(int deviceType, int volume);
    // The raise-hand button's and the share bar's hand, connect-audio and
    // microphone-arrow requests (RAudioBusinessBars.cpp).
    void connectHandAndBars();
    void slot_handup();
    void slot_handDown();
    void slot_showAudioDeviceMenu(const std::string &anchor);

private:
    // The settings' device tests that run (GUI thread): the device each runs
    // on, empty while none runs, so that a device change can move them.
    std::string m_playoutTestDevice;
    std::string m_recordTestDevice;
    std::string m_playoutTestFile;

    // Starts (start) or stops a test through the manager; a start on the
    // device already under test stops it first, a start on another device
    // does not. A refused call leaves the test as it was. Answers whether
    // the test runs afterwards.
    bool testRecordDevice(rudvane::RAudioDeviceMgr &devices, const std::string &deviceId,
                          bool start);
    bool testPlayoutDevice(rudvane::RAudioDeviceMgr &devices, const std::string &deviceId,
                           bool start);

    int localUserId() const;
    bool isChairOrCoHost() const;
    bool forcedMute() const;
    bool audioConnected() const;
    bool hasAudioDevice() const;
    // A projection-screen terminal: no microphone nor raise-hand button.
    bool localIsSpecialTerminal() const;
    // The room's state is "in meeting" (2).
    bool localInMeeting() const;
    // The microphone state a mute flag gives: none without an audio device.
    zqview::eMicState micStateFromMuteFlag(bool muted) const;
    void updateShareBarAudioState(zqview::eMicState state);
    void onForceMuteNotice(bool isMute);
    void onReplyHandUpNotice(int userId, bool agree);
    void showTip(const QString &tip);
};

// The audio-switch component's presenter: its view's request is served by
// the audio presenter, so this one only takes the shared record.
class MIVAREX_EXPORT RAudioSwitchBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    explicit RAudioSwitchBusiness(QObject *parent = nullptr);
    ~RAudioSwitchBusiness() override;
};

} // namespace Zq::RDaveVOPresenter
