#pragma once

#include "rtcrecords/RFacadeRecords.h"

#include <string>

namespace rudvane {

// Screen-sharing reports; the "onCasRecv" operations serve an audience
// member, the others a participant in the room. Empty bodies; the order
// of the operations is the calling interface with the user interface.
class RScreenShareCallBack
{
public:
    virtual void onScreenShareStartConfirm(RResult) {}
    virtual void onUserScreenShareStartConfirm(int) {}
    virtual void onUserScreenShareCloseConfirm(int) {}
    virtual void onUserScreenSharePauseConfirm(int) {}
    virtual void onUserScreenShareResumeConfirm(int) {}
    virtual void onCasRecvScreenShareStartConfirm(std::string) {}
    virtual void onCasRecvScreenShareCloseConfirm() {}
    virtual void onCasRecvScreenSharePauseConfirm() {}
    virtual void onCasRecvScreenShareResumeConfirm() {}
    virtual void onCasRecvTermChangeNameConfirm(std::string) {}
    virtual void onUserScreenShareApplyConfirm(int) {}
    virtual void onScreenShareConfigConfirm(const RScreenConfig &) {}
    virtual void onAnnotationConfirm(const RAnnotationInfo &) {}
    virtual void onUserScreenShareApplyReply(int, bool) {}
    virtual void onAnnotationMarkChanged(bool) {}
    virtual void onStopScreenByChair() {}
    // The engine asks for more audio of the shared content: fill size bytes
    // of buffer (samples x bytes per sample x channels of the engine's frame).
    virtual void onNeedAudioData(char *buffer, int size)
    {
        (void)buffer;
        (void)size;
    }

protected:
    ~RScreenShareCallBack() = default;
};

} // namespace rudvane
