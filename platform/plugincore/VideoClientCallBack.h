#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "cadrimo_export.h"

// The outcome of a meeting operation the meeting program reports.
struct RResult
{
    bool bSuccess = false;
    int iErrorCode = 0;
    std::string strErrorReason;
};

// The room a join entered.
struct RRoomInfo
{
    std::string roomId;
    std::string confId;
    std::string roomName;
    std::string startTime;
    std::string endTime;
    std::string companyId;
    bool isAudience = false;
    bool isWaitArea = false;
    std::string userId;
    bool bHaveEncrypt = false;
};

// The meeting client's callback side: the meeting client calls it when the
// meeting program reports a result or an event, on the thread the meeting
// client reports on. Every callback does nothing in the base.
class CADRIMO_EXPORT VideoClientCallBack
{
public:
    virtual ~VideoClientCallBack();

    virtual void ignoredCallback1(std::int32_t a, std::int32_t b, std::int32_t c);
    virtual void ignoredCallback2(std::int32_t a, std::int32_t b, std::int32_t c);
    // The meeting ended on the meeting program's side.
    virtual void conferenceLeftCallback(std::int32_t a, std::int32_t b, QString text);
    virtual void ignoredCallback4();
    virtual void ignoredCallback5();
    virtual void ignoredCallback6(std::int32_t a);
    virtual void joinMeetingCallback(RResult result, RRoomInfo *room);
    virtual void leaveMeetingCallback(RResult result);
    virtual void endMeetingCallback(RResult result);
    // The meeting program asks for the invitation widget (JSON text).
    virtual void showInviteWgtCallback(std::string request);
    // A message of the service push channel; true when it was handled.
    virtual bool pushServerRecvMsgCallback(const std::string &message);
    virtual void pushServerIsConnectedCallback(bool connected);
    virtual void cancelAppQuitConferenceCallback();
    // The channel to the meeting program did not start (the code why).
    virtual void ipcNotStartCallback(int code);
    // The meeting program ended by itself in the middle of the meeting
    // `meetNumber` (crashed, or ended unasked; the channel's code): after
    // the failed leave, so that the user can be told and offered to join
    // again (RDaveVOClient::rejoinLastMeeting).
    virtual void meetingEndedUnexpectedlyCallback(const std::string &meetNumber, int code);
};
