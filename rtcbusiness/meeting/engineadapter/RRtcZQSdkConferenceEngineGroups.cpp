/*
 * Sends the group-room requests and the per-source video mutes, using the same wrapper lookup as
 * the class's other methods. The list query converts its input into engine identities, while the
 * rest forward their arguments and return the wrapper's code.
 */
#include "rtcbusiness/meeting/engineadapter/RRtcZQSdkConferenceEngine.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"

namespace Zq::RRtc {

namespace {
// Must stay equal to the constant of the same name in the main source file, so that callers see
// one code for a missing engine.
constexpr int kNoEngine = -1;
} // namespace

int RRtcZQSdkConferenceEngine::ReqConfGroupMeetingRoomsTerLists(
    const std::list<VimoroRtc::GroupMeetingRoomInfo> &groups)
{
    // The engine's list request names the groups only: the conference it
    // asks about is the one it is in.
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    VimoroRtc::ZQConferenceCtrlGroupMeetingRoomList request;
    request.value = 1;
    // Only id and type are taken from each entry, in list order. Entries {5, 1} and {6, 1} become
    // two identities in one request; an empty list still sends a request, with no groups.
    for (const auto &group : groups) {
        VimoroRtc::ZQGroupIdentity id;
        id.groupId = group.groupId;
        id.groupType = group.groupType;
        request.groups.push_back(id);
    }
    return c->ReqConfGroupMeetingRoomTerLists(request);
}

int RRtcZQSdkConferenceEngine::SetTerJoinGroupMeetingRoom(
    const VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->SetTerJoinGroupMeetingRoom(request) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::CtrlTerExitGroupMeetingRoom(
    const VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->CtrlTerExitGroupMeetingRoom(request) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::TermSelfExitGroupMeetingRoom(
    const VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->TermSelfExitGroupMeetingRoom(request) : kNoEngine;
}

// Muting and unmuting are separate wrapper operations taking the same source list.
int RRtcZQSdkConferenceEngine::MuteVideo(std::uint32_t termId, const std::list<int> &sourceIds)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->MuteVideo(static_cast<int>(termId), sourceIds) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::UnMuteVideo(std::uint32_t termId, const std::list<int> &sourceIds)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->UnMuteVideo(static_cast<int>(termId), sourceIds) : kNoEngine;
}

} // namespace Zq::RRtc
