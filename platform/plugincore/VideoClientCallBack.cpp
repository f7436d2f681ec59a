/*
 * Supplies do-nothing bodies for the callbacks, so that a subclass overrides just the events it
 * needs, as the test's Callback does with the join answer alone.
 */
#include "platform/plugincore/VideoClientCallBack.h"

VideoClientCallBack::~VideoClientCallBack() = default;

void VideoClientCallBack::ignoredCallback1(std::int32_t, std::int32_t, std::int32_t) {}

void VideoClientCallBack::ignoredCallback2(std::int32_t, std::int32_t, std::int32_t) {}

void VideoClientCallBack::conferenceLeftCallback(std::int32_t, std::int32_t, QString) {}

void VideoClientCallBack::ignoredCallback4() {}

void VideoClientCallBack::ignoredCallback5() {}

void VideoClientCallBack::ignoredCallback6(std::int32_t) {}

void VideoClientCallBack::joinMeetingCallback(RResult, RRoomInfo *) {}

void VideoClientCallBack::leaveMeetingCallback(RResult) {}

void VideoClientCallBack::endMeetingCallback(RResult) {}

void VideoClientCallBack::showInviteWgtCallback(std::string) {}

// The base consumes no message, so it answers false; an override that returns true tells the
// caller the message has been dealt with.
bool VideoClientCallBack::pushServerRecvMsgCallback(const std::string &)
{
    return false;
}

void VideoClientCallBack::pushServerIsConnectedCallback(bool) {}

void VideoClientCallBack::cancelAppQuitConferenceCallback() {}

void VideoClientCallBack::ipcNotStartCallback(int) {}

void VideoClientCallBack::meetingEndedUnexpectedlyCallback(const std::string &, int) {}
