#pragma once

#include "platform/ipc/ZQPaasRecords.h"

#include <string>

#include "mivarex_export.h"

// What the meeting engine reports to its caller (the meeting program, which
// writes each report to its host). Called on the GUI thread.
class MIVAREX_EXPORT ZQPaasEngineCallBack
{
public:
    virtual void joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &room) = 0;
    virtual void leaveMeetingCallback(zqpaas::RResult result) = 0;
    virtual void endMeetingCallback(zqpaas::RResult result) = 0;
    virtual void showInviteWgtCallback(std::string text) = 0;
    virtual void pushServerRecvMsgCallback(const std::string &message) = 0;
    virtual void pushServerIsConnectedCallback(bool connected) = 0;
    virtual void cancelAppQuitConferenceCallback() = 0;
    // The open join waits for its user (the password window is open) or,
    // with false, goes on; its answer still comes through
    // joinMeetingCallback. A caller that keeps no time-out may ignore it.
    virtual void joinMeetingWaitingCallback(bool /*waiting*/) {}

protected:
    virtual ~ZQPaasEngineCallBack();
};
