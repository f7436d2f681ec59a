/*
 * Joins the settings, device detection and invitation windows to their presenter through one
 * interface. Device lists, current devices and test states are pushed in through virtual methods;
 * the user's choices leave through signals. When the view needs a present value it emits a signal
 * with a reference argument and reads the variable afterwards, which works because slots run
 * before the emission returns. If no slot is connected, the variable is unchanged, so it needs a
 * sensible value beforehand.
 */
#pragma once

#include <boost/signals2/signal.hpp>

#include <QString>
#include <qwindowdefs.h>

#include <list>
#include <string>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

namespace Zq {
// A forward declaration is enough because the interface only passes pointers to this type; code
// that calls into a sink needs the full definition.
class RAbstractRenderCallback;
}

// The in-meeting settings window (audio, video, general pages), the device
// detection panel and the invitation window. A non-const reference argument
// is a question the presenter answers before the emission returns (except
// signal_setPollTime, whose value is the user's choice).
class WENDRILL_EXPORT RIDeviceSettingView : public RIView
{
public:
    RIDeviceSettingView();
    ~RIDeviceSettingView() override;

    virtual void setCurrentRecordDevice(const std::string &deviceId) = 0;
    virtual void setCurrentPlayoutDevice(const std::string &deviceId) = 0;
    // The volume of the microphone (1) or the speaker (2) in use changed
    // (0..255), on the desktop's mixer or by the view's own slider.
    virtual void onDeviceVolumeChanged(int, int) {}
    // Added and removed devices arrive as whole info objects, whereas the setters for the current
    // device take just the id.
    virtual void onRecordDeviceAdded(const rudvane::RAudioInfo &info) = 0;
    virtual void onRecordDeviceRemoved(const rudvane::RAudioInfo &info) = 0;
    virtual void onPlayoutDeviceAdded(const rudvane::RAudioInfo &info) = 0;
    virtual void onPlayoutDeviceRemoved(const rudvane::RAudioInfo &info) = 0;
    virtual void onVideoDeviceAdded(const rudvane::RVideoInfo &info) = 0;
    virtual void onVideoDeviceRemoved(const rudvane::RVideoInfo &info) = 0;
    // The argument is a non-const reference, so callers must pass a variable, not a literal, and
    // an implementation is able to change it.
    virtual void setCameraCtrlPower(int &index) = 0;
    virtual void setCurrentCamera(const std::string &deviceId) = 0;
    // WId is Qt's integer handle for a native window, so callers can refer to the window without
    // including or holding a widget.
    virtual WId getAudioSettingWindowId() = 0;
    virtual WId getVideoSettingWindowId() = 0;
    virtual WId getDeviceDetectionWindowId() = 0;
    virtual WId getSettingWindowId() = 0;
    virtual void showSettingWindow(int x, int y, int width, int height, bool show) = 0;
    // The preview frame sinks, or null.
    virtual Zq::RAbstractRenderCallback *videoSettingRender() = 0;
    virtual Zq::RAbstractRenderCallback *deviceDetectionRender() = 0;
    // Asks the view for its device, the opposite direction to signal_getPlayoutDevice, through
    // which the view asks the presenter.
    virtual std::string getCurrentPlayoutDevice() = 0;
    virtual void setSpeakerTestState(bool testing) = 0;
    virtual void setMicTestState(bool testing) = 0;
    // The text of an invitation push message; shown as plain text.
    virtual void showInviteCall(QString message) = 0;
    virtual void onRoomJoined() = 0;
    virtual void closeInviteCall() = 0;
    virtual void onRoomLeft() = 0;

    // The level is an int here, but signal_getPlayoutDeviceVolume answers in an unsigned int, so a
    // value read there is converted when sent back.
    boost::signals2::signal<void(int level)> signal_setAudioOutputDeviceLevel;
    boost::signals2::signal<void(int level)> signal_setAudioInputDeviceLevel;
    boost::signals2::signal<void(const std::string &deviceId)> signal_audioCaptureDeviceSelected;
    // One signal serves both ends of a test: start is true to begin and false to stop, so a slot
    // has to look at the flag before using the path.
    boost::signals2::signal<void(const std::string &deviceId, const std::string &filePath,
                                 bool start)>
        signal_testAudioOutputDevice;
    // The interval is a reference even though the signal is a command, so the presenter can hand a
    // value back while it handles the start or stop.
    boost::signals2::signal<void(const std::string &deviceId, int &interval, bool start)>
        signal_testAudioInputDevice;
    boost::signals2::signal<void(const std::string &deviceId)> signal_audioOutputDeviceSelected;
    boost::signals2::signal<void(bool start)> signal_getOutputDeviceVolume;
    boost::signals2::signal<void(int index)> signal_audioNsStateChanged;
    boost::signals2::signal<void(const std::string &deviceId, bool needChangeToMeeting)>
        signal_changeCurrentCarmers;
    boost::signals2::signal<void(std::list<rudvane::RAudioInfo> &list)> signal_getPlayDevList;
    boost::signals2::signal<void(std::list<rudvane::RAudioInfo> &list)> signal_getRecordDevList;
    boost::signals2::signal<void(int &index)> signal_getAudioNsState;
    boost::signals2::signal<void(unsigned int &volume)> signal_getPlayoutDeviceVolume;
    boost::signals2::signal<void(unsigned int &volume)> signal_getRecordDeviceVolume;
    boost::signals2::signal<void(std::string &deviceId)> signal_getRecordDevice;
    boost::signals2::signal<void(std::string &deviceId)> signal_getPlayoutDevice;
    boost::signals2::signal<void(std::list<rudvane::RVideoInfo> &list)> signal_getVideoDevList;
    boost::signals2::signal<void(std::string &deviceId)> signal_getCurrentVideoDevice;
    boost::signals2::signal<void(const std::string &deviceId)> signal_setCurrentVideoDevice;
    boost::signals2::signal<void(unsigned int &level)> signal_getTestAudioInputDevice;
    boost::signals2::signal<void(unsigned int &level)> signal_getTestAudioOutputDevice;
    // The reference means the emitter must pass a variable, and a slot that writes to it would
    // change the emitter's copy of the choice.
    boost::signals2::signal<void(unsigned int &seconds)> signal_setPollTime;
    boost::signals2::signal<void(int size)> signal_setFontSize;
    boost::signals2::signal<void(int red, int green, int blue)> signal_setNikenameColor;
    boost::signals2::signal<void(int red, int green, int blue)> signal_setBackgroudColor;
    // The mirror settings are split in two: these signals send a new value out, and the signal_get
    // counterparts below read the present one through a reference.
    boost::signals2::signal<void(bool on)> signal_mirrorFlip;
    boost::signals2::signal<void(bool on)> signal_farmirrorFlip;
    boost::signals2::signal<void(bool enable)> signal_farmirrorEnable;
    boost::signals2::signal<void(bool &on)> signal_getMirrorFlip;
    boost::signals2::signal<void(bool &on)> signal_getFarmirrorFlip;
    boost::signals2::signal<void(bool &enable)> signal_getFarmirrorEnable;
    boost::signals2::signal<void(bool &enable)> signal_getPtzCtrAuthority;
    // Only a raw pointer travels, which does not keep the sink alive; a receiver that stores it
    // must stop using it before the sink is destroyed.
    boost::signals2::signal<void(Zq::RAbstractRenderCallback *sink)> signal_addRenderCallback;
    boost::signals2::signal<void(Zq::RAbstractRenderCallback *sink)> signal_removeRenderCallback;
    boost::signals2::signal<void(const std::string &deviceId)> signal_startVideoPreview;
    boost::signals2::signal<void()> signal_stopVideoPreview;
    boost::signals2::signal<void(bool &testing)> signal_isAudioOutputTest;
    boost::signals2::signal<void(bool &testing)> signal_isAudioInputTest;
    // The configuration is shared by reference between the emitter and the slots, while each slot
    // that takes the conference id by value gets its own copy.
    boost::signals2::signal<void(rudvane::RRoomConfiguration &config, std::string conferenceId)>
        signal_inviteJoinMeetting;
    boost::signals2::signal<void()> signal_inviteLeaveMeeting;
    boost::signals2::signal<void(int index)> signal_cameraPtzAuthority;
    boost::signals2::signal<void(const std::string &deviceId)> signal_currentCameraChanged;
    boost::signals2::signal<void()> signal_changeMeetSkin;
};
