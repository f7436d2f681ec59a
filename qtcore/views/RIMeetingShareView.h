#pragma once

#include <boost/signals2/signal.hpp>

#include <string>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

class QWidget;

namespace slothjson {
struct PelmarkShareReq_t;
}

// The share chooser, the host's share settings menu and the media-file
// player of a media share. A non-const reference argument is a question the
// presenter answers before the emission returns.
//
// A shared application window that is hidden or minimised pauses the share;
// only a window that is gone stops it.
class WENDRILL_EXPORT RIMeetingShareView : public RIView
{
public:
    RIMeetingShareView();
    ~RIMeetingShareView() override;

    virtual void hideShareWidgets() = 0;
    virtual void hideShareSettingsMenu() = 0;
    virtual void resetApplyShareWidget() = 0;
    virtual void updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config) = 0;
    virtual void upRoomDetailInfo() = 0;
    virtual void onChairTransfer(int masterId) = 0;
    virtual void onCoHostChanged() = 0;
    virtual void refreshShareState() = 0;
    virtual void hideApplyShareWidget() = 0;
    virtual bool isShareMediaActive() = 0;
    virtual void setShareMediaPlaying(bool play) = 0;
    virtual void closeShareMedia() = 0;
    virtual void noticeNoOutPutDeviceAudio() = 0;
    // Asks the media player for its next block of decoded audio: it writes at
    // most sizeInBytes bytes into audioData (the engine's audio frame size)
    // and nothing without a player, an opened file, or while paused.
    virtual void onNeedAudioData(char *audioData, int sizeInBytes) = 0;
    // The player window, null when there is none.
    virtual QWidget *getPlayShareMedia() = 0;
    virtual void showShareLimitWidget(bool visible) = 0;
    virtual void showShareMinApp() = 0;
    virtual bool startPlayShareMedia() = 0;
    virtual void showApplyShareWidget() = 0;
    virtual void setChangeMeetSkin() = 0;
    // Whether the share settings' watermark check box is offered (the
    // meeting's own video watermark, when it shows, stands in for it); the
    // settings menu itself stays as it is. Views without the box ignore it.
    virtual void setWaterMarkBoxVisible(bool visible);

    boost::signals2::signal<void(const slothjson::PelmarkShareReq_t &)> signal_startShare;
    boost::signals2::signal<void(const slothjson::PelmarkShareReq_t &)>
        signal_joinMeetingByProScreen;
    boost::signals2::signal<void(rudvane::eScreenSharePower)> signal_setScreenSharePower;
    // The time limit of a share in seconds, 0 for none.
    boost::signals2::signal<void(int)> signal_setScreenShareLimitTimes;
    boost::signals2::signal<void(bool)> signal_setScreenShareWaterMark;
    boost::signals2::signal<void(bool &)> signal_getIsChair;
    boost::signals2::signal<void(bool &)> signal_getRollCallState;
    boost::signals2::signal<void(rudvane::RScreenConfig &)> signal_getScreenConfig;
    boost::signals2::signal<void(bool &sharing, int &userId)> signal_getShareStateAndUserId;
    boost::signals2::signal<void(bool &isEmpty)> signal_getShareOutputDev;
    boost::signals2::signal<void(unsigned char *y, unsigned char *u, unsigned char *v,
                                 unsigned int width, unsigned int height)>
        signal_playOneFrameYuv;
    boost::signals2::signal<void()> signal_stopShare;
    boost::signals2::signal<void()> signal_pauseShareVideo;
    boost::signals2::signal<void(bool &visible, bool &closeW)> signal_boolVisbleShareWidget;
    boost::signals2::signal<void()> signal_stopScreenByChair;
    boost::signals2::signal<void()> signal_stopShareProScreenLeaveRoom;
};
