#pragma once

#include "meetingui/meetingcore/RFacadeMetaTypes.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"

#include <QObject>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The screen-share manager's reports as Qt signals. The four start, close,
// pause and resume reports of a participant's share fold into one state
// signal (1 running, 0 stopped, 2 paused), as do those of a share received
// from a cascaded conference (only its start names the sharer). Reports come
// on the library's threads: receivers connect queued, except for the audio
// request, whose receiver fills the lent buffer before the call returns and
// so connects directly. No state of its own.
class MIVAREX_EXPORT RRtcScreenShareCallBack : public QObject, public rudvane::RScreenShareCallBack
{
    Q_OBJECT
public:
    RRtcScreenShareCallBack();
    ~RRtcScreenShareCallBack() override;

    void onScreenShareStartConfirm(rudvane::RResult result) override;
    void onUserScreenShareStartConfirm(int userId) override;
    void onUserScreenShareCloseConfirm(int userId) override;
    void onUserScreenSharePauseConfirm(int userId) override;
    void onUserScreenShareResumeConfirm(int userId) override;
    void onCasRecvScreenShareStartConfirm(std::string userName) override;
    void onCasRecvScreenShareCloseConfirm() override;
    void onCasRecvScreenSharePauseConfirm() override;
    void onCasRecvScreenShareResumeConfirm() override;
    void onCasRecvTermChangeNameConfirm(std::string userName) override;
    void onUserScreenShareApplyConfirm(int userId) override;
    void onScreenShareConfigConfirm(const rudvane::RScreenConfig &config) override;
    void onAnnotationConfirm(const rudvane::RAnnotationInfo &info) override;
    void onUserScreenShareApplyReply(int userId, bool agree) override;
    void onAnnotationMarkChanged(bool allowMark) override;
    void onStopScreenByChair() override;
    void onNeedAudioData(char *buffer, int size) override;

Q_SIGNALS:
    void signal_ScreenShareStartConfirm(rudvane::RResult rResult);
    void signal_OtherShareStateChanged(int userId, rudvane::eShareState state);
    void signal_CasRecvScreenShareStateChanged(std::string userName, rudvane::eShareState state);
    void signal_CasRecvTermChangeNameConfirm(std::string userName);
    void signal_UserScreenShareApplyConfirm(int userId);
    void signal_ScreenShareConfigConfirm(rudvane::RScreenConfig screenConfig);
    void signal_AnnotationConfirm(rudvane::RAnnotationInfo annoInfo);
    void signal_UserScreenShareApplyReply(int userId, bool agree);
    void signal_AnnotationMarkChanged(bool bAllowMark);
    void signal_onStopScreenByChair();
    // The buffer the library lends for the next block of the shared
    // content's audio, and its size in bytes.
    void signal_onNeedAudioData(char *pAudioData, int size);
};

} // namespace Zq::RDaveVOPresenter
