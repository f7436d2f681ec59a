/*
 * Carries conference commands to two engine wrappers, one for the conference and one for
 * conference control. Each method fetches its wrapper through conference() or control(), tests it
 * once, and hands back the wrapper's own code, or -1 when there is no wrapper. Some calls pass
 * their arguments straight on, while others first pack them into a request record. The only state
 * is the pair of pointers fixed at construction, so the methods depend on no call order among
 * themselves. The group-room and video-mute methods of the same class follow this pattern too.
 */
#include "rtcbusiness/meeting/engineadapter/RRtcZQSdkConferenceEngine.h"

#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"

namespace Zq::RRtc {

namespace {
// Returned in place of a wrapper's code when the lookup gives null. The adapter's test expects
// exactly -1 from calls made without an engine. The group-room source file defines its own
// constant with the same value, so a change here must be made there as well.
constexpr int kNoEngine = -1;
// The request flag the engine's control records carry.
constexpr int kRequest = 1;
} // namespace

// Stores the pointers without taking ownership. Each argument counts by itself: with a conference
// wrapper given and a null control, conference calls use the given object and control calls go to
// ZQSdk.
RRtcZQSdkConferenceEngine::RRtcZQSdkConferenceEngine(ZQ::IZentrolConference *conference,
                                                     ZQ::IZentrolConferenceControl *control)
    : m_conference(conference)
    , m_control(control)
{}

// The result may be null, and with the ZQSdk lookup two calls in a row may differ. Callers
// therefore keep it in a local and use that same pointer for both the test and the call.
ZQ::IZentrolConference *RRtcZQSdkConferenceEngine::conference() const
{
    return m_conference ? m_conference : ZQ::ZQSdk::instance()->ConferenceInterface();
}

ZQ::IZentrolConferenceControl *RRtcZQSdkConferenceEngine::control() const
{
    // A wrapper given at construction wins for the object's whole life, since the member is const;
    // ZQSdk is asked only when that member is null.
    return m_control ? m_control : ZQ::ZQSdk::instance()->ConferenceControlInterface();
}

int RRtcZQSdkConferenceEngine::ExitConf(const std::string &reason)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->ExitConf(reason) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::ExitCAS(const std::string &reason)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->ExitCAS(reason) : kNoEngine;
}

// Uses the control wrapper, unlike the two exits above, which use the conference wrapper. An
// object built over only one given wrapper therefore splits these calls between that one and
// ZQSdk.
int RRtcZQSdkConferenceEngine::ChairEndConf()
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->ChairEndConf() : kNoEngine;
}

int RRtcZQSdkConferenceEngine::DropTerm(const std::vector<int> &ids, int kind)
{
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    // Kind 1 moves the terminals to the audience instead of dropping them.
    VimoroRtc::ZQConferenceCtrlDelParticipants request;
    request.value = kRequest;
    // Copies the ids in their order, duplicates included. An empty vector is not stopped here: the
    // request then goes out with no terminals in it.
    request.termids.assign(ids.begin(), ids.end());
    // The kind is passed on unchecked; ids {4, 7} with kind 1 give termids 4, 7 and joincasconf 1.
    request.joincasconf = kind;
    return c->DelParticipants(request);
}

// Terminal ids are unsigned in this interface and int in the wrapper, so the cast keeps the value
// for ids up to 2147483647.
int RRtcZQSdkConferenceEngine::MasterTransfer(std::uint32_t termId)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->MasterTransfer(static_cast<int>(termId)) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::SetCallWaitingState(bool waiting, bool allowEntering)
{
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    VimoroRtc::ZQConferenceCtrlCallWaitingState request;
    request.termid = kRequest;
    request.biscallwaiting = waiting;
    request.ballallow = allowEntering;
    return c->SetCallWaitingState(request);
}

// The first two parameters, the conference's domain and id, are unnamed because nothing reads
// them. Only the group pair is sent, as a list of one; the method taking a list of groups ends in
// the same wrapper call.
int RRtcZQSdkConferenceEngine::ReqConfGroupMeetingRoomTerLists(const std::string &, std::int64_t,
                                                               int groupId, int groupType)
{
    // The engine's list request names groups only: the conference it asks
    // about is the one it is in.
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    VimoroRtc::ZQConferenceCtrlGroupMeetingRoomList request;
    request.value = kRequest;
    VimoroRtc::ZQGroupIdentity group;
    group.groupId = groupId;
    group.groupType = groupType;
    request.groups.push_back(group);
    return c->ReqConfGroupMeetingRoomTerLists(request);
}

// The caller's number goes out as it is; the fixed request flag is not used here.
int RRtcZQSdkConferenceEngine::ReqZQConfStatus(int request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->ReqZQConfStatus(request) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::EnableReqConfTermList()
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->EnableReqConfTermList() : kNoEngine;
}

int RRtcZQSdkConferenceEngine::LockConf(bool locked)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->LockConf(locked) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::HandUp(bool up)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->HandUp(up) : kNoEngine;
}

// One flag picks between two separate wrapper operations: true calls MuteAudio and false calls
// UnMuteAudio. This goes to the conference wrapper, whereas muting all terminals goes to the
// control wrapper.
int RRtcZQSdkConferenceEngine::MuteAudio(std::uint32_t termId, bool mute)
{
    ZQ::IZentrolConference *c = conference();
    if (!c)
        return kNoEngine;
    const int id = static_cast<int>(termId);
    return mute ? c->MuteAudio(id) : c->UnMuteAudio(id);
}

namespace {
// Builds the record that locking and unlocking share. The two requests are identical in content,
// so only the wrapper operation called with the record tells them apart. The video ids keep their
// order, and an empty list gives an empty srcids.
VimoroRtc::ZQConferenceCtrlLockVideo lockRequest(std::uint32_t termId, const std::list<int> &ids)
{
    VimoroRtc::ZQConferenceCtrlLockVideo request;
    request.stermid = static_cast<std::int32_t>(termId);
    request.srcids.assign(ids.begin(), ids.end());
    request.value = 1;
    return request;
}
} // namespace

int RRtcZQSdkConferenceEngine::LockVideo(std::uint32_t termId, const std::list<int> &videoIds)
{
    ZQ::IZentrolConferenceControl *c = control();
    // The record is built only when a wrapper exists, because the conditional operator evaluates
    // just the chosen branch.
    return c ? c->LockVideo(lockRequest(termId, videoIds)) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::UnLockVideo(std::uint32_t termId, const std::list<int> &videoIds)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->UnLockVideo(lockRequest(termId, videoIds)) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::MuteAudioAllTerm(bool mute)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->MuteAudioAllTerm(mute) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::ForceMuteAudio(bool mute)
{
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    VimoroRtc::ZQConferenceCtrlForceMuteAudio request;
    request.sponsortype = 1;
    // The record holds this switch as a number, so the bool is turned into 1 or 0 explicitly.
    request.isforcemute = mute ? 1 : 0;
    return c->ForceMuteAudio(request);
}

int RRtcZQSdkConferenceEngine::RspWhoHandUp(std::uint32_t termId, bool agree)
{
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    VimoroRtc::ZQConferenceCtrlRspWhoHandUp request;
    request.value = kRequest;
    // The id names the terminal being answered, and the caller's decision travels unchanged in
    // ispermission, so a refusal is also sent rather than dropped here.
    request.termid = static_cast<std::int32_t>(termId);
    request.ispermission = agree;
    return c->RspWhoHandUp(request);
}

int RRtcZQSdkConferenceEngine::PutAllHandDown()
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->PutAllHandDown() : kNoEngine;
}

int RRtcZQSdkConferenceEngine::ChangeTermName(const std::string &name)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->ChangeTermName(name) : kNoEngine;
}

// The text leaves through the wrapper's SendIMMessage. An empty terminal list is passed on too,
// and what it means is left to the wrapper.
int RRtcZQSdkConferenceEngine::SendTermsMessage(const std::list<int> &termIds,
                                                const std::string &text)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->SendIMMessage(termIds, text) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::ReqZQLayoutInfo(int layoutType, int sponsorType)
{
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    VimoroRtc::ZQConferenceCtrlReqLayoutInfo request;
    request.layouttype = layoutType;
    // The sponsor type comes from the caller here, while ForceMuteAudio and AddSubtitle fill that
    // field with 1 themselves.
    request.sponsortype = sponsorType;
    return c->ReqZQLayoutInfo(request);
}

int RRtcZQSdkConferenceEngine::ChangeConfMode(int mode, int sendType)
{
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    VimoroRtc::ZQConferenceCtrlChangeConfMode request;
    request.newconfmode = mode;
    // In this record value carries the caller's send type and not the request flag, so kRequest
    // must not be put here for uniformity.
    request.value = sendType;
    return c->ChangeConfMode(request);
}

int RRtcZQSdkConferenceEngine::ChangeFilterNoVideo(bool filter)
{
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    VimoroRtc::ZQConferenceCtrlFilterNoVideo request;
    request.value = kRequest;
    request.filternovideo = filter ? 1 : 0;
    return c->ChangeFilterNoVideo(request);
}

// The recording and live calls forward the caller's record untouched. No request flag is filled in
// on the way, so the caller must have set every field it needs.
int RRtcZQSdkConferenceEngine::StartMeetingRecord(
    const VimoroRtc::ZQConferenceCtrlMeetingRecord &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->StartMeetingRecord(request) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::StopMeetingRecord(
    const VimoroRtc::ZQConferenceCtrlMeetingRecord &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->StopMeetingRecord(request) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::StartMeetingLive(
    const VimoroRtc::ZQConferenceCtrlStartMeetingLive &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->StartMeetingLive(request) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::StopMeetingLive(
    const VimoroRtc::ZQConferenceCtrlStopMeetingLive &request)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->StopMeetingLive(request) : kNoEngine;
}

// Starting, stopping and changing one's own dual video go through the conference wrapper;
// ChangeConfShareProperties and CmdStopSendShareDualVideo below go through control.
int RRtcZQSdkConferenceEngine::StartSendDualVideo(int shareType, bool isShareVideo,
                                                  const VimoroRtc::ZQConfigureDualVideo &config)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->StartSendDualVideo(shareType, isShareVideo, config) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::StopSendDualVideo()
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->StopSendDualVideo() : kNoEngine;
}

int RRtcZQSdkConferenceEngine::ChangeSendDualVideoStatus(
    const VimoroRtc::ZQConfigureDualVideo &config)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->ChangeSendDualVideoStatus(config) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::RspSendDualVideoProxy(std::uint32_t termId, bool agree,
                                                     const std::string &token)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->RspSendDualVideoProxy(static_cast<int>(termId), agree, token) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::RunningStatusNotify(int statusClass, int statusSubClass,
                                                   const std::string &text)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->RunningStatusNotify(statusClass, statusSubClass, text) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::setDeviceState(int kind, int state, const std::string &text)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->setDeviceState(kind, state, text) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::CmdSetCoHosts(int op, const std::list<unsigned> &userIds)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->CmdSetCoHosts(op, userIds) : kNoEngine;
}

// The mask and the configuration are forwarded together and unchecked, so the caller has to keep
// them consistent.
int RRtcZQSdkConferenceEngine::ChangeConfShareProperties(
    int mask, const VimoroRtc::ZQConfigureDualVideo &config)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->ChangeConfShareProperties(mask, config) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::CmdStopSendShareDualVideo(std::uint32_t sharerTermId)
{
    ZQ::IZentrolConferenceControl *c = control();
    return c ? c->CmdStopSendShareDualVideo(static_cast<int>(sharerTermId)) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::AddSubtitle(const std::string &text,
                                           const VimoroRtc::SubtitleInfo &style)
{
    ZQ::IZentrolConferenceControl *c = control();
    if (!c)
        return kNoEngine;
    VimoroRtc::ZQConferenceCtrlAddSubtitle request;
    request.sponsortype = kRequest;
    request.subtitlemsg = text;
    // The style is copied into the record, so the caller's object is not modified.
    request.subtitle = style;
    return c->AddSubtitle(request);
}

int RRtcZQSdkConferenceEngine::AddScreenLabel(const VimoroRtc::ZQScreenLableAttr &label)
{
    ZQ::IZentrolConference *c = conference();
    return c ? c->AddScreenLabel(label) : kNoEngine;
}

int RRtcZQSdkConferenceEngine::StopSubtitle()
{
    ZQ::IZentrolConferenceControl *c = control();
    // Stopping needs no record: the wrapper takes the bare flag, the same value AddSubtitle puts
    // in sponsortype.
    return c ? c->StopSubtitle(kRequest) : kNoEngine;
}

} // namespace Zq::RRtc
