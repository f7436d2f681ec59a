/*
 * Answers side-business messages by turning the endpoint text into a named operation on one
 * manager. Get looks the endpoint up in a static table, while update and remove compare it with
 * the few topics they take. All three go through one helper, which passes the message to the
 * managers in the wiring and turns an unhandled call into a non-support reply. The list of
 * registered endpoints is kept apart from the Get table, so a new Get topic belongs in both. The
 * methods read the message without a null test, so callers must pass a real one.
 */
#include "rtcbusiness/shared/hub/RRtcSideEventProcess.h"

#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <cstring>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Zq::RMessage::RMessageTool;
using Manager = Zq::RRtc::RRestfulManagerCalls::Manager;

namespace Zq::RRtc {

namespace {

// One Get route. The operation is plain text handed to the manager, so the compiler does not
// notice a misspelt name; it shows up only when the call comes back unhandled. Spellings such as
// "getConferenceDetial" are therefore part of the contract with the manager.
struct Row
{
    // Compared as text with the message's endpoint, not by address. Several topics may name the
    // same operation: eight rows lead to "getCommonInterface", which receives the whole message
    // and so still has the endpoint to tell them apart.
    const char *topic;
    Manager manager;
    const char *operation; // null: answered 103 without a call
};

// Get, first equal topic wins.
const Row kGetRows[] = {
    {RTopic::kRrazuvodaLiveLives, Manager::Lives, "getLives"},
    {RTopic::kRrazuvodaLiveLivesId, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdStartTime, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdChairman, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdInfo, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdSubject, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdRelativeUrl, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdUrl, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdConfId, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdIsPublic, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdPwd, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdPlayingStatus, Manager::Lives, nullptr},
    {RTopic::kRrazuvodaLiveLivesIdDomain, Manager::Lives, "getLoginDomain"},
    {RTopic::kConferencesMeetlistIdDetial, Manager::ConferenceList, "getConferenceDetial"},
    {RTopic::kConferencesMeetlistVoteList, Manager::ConferenceList, "setVoteInfo"},
    {RTopic::kConferencesMeetlistCreateVote, Manager::ConferenceList, "setVoteInfo"},
    {RTopic::kRrazuvodaDictionaryDictionarys, Manager::ConferenceList, "getCommonInterface"},
    {RTopic::kRrazuvodaConfigCompany, Manager::ConferenceList, "getCommonInterface"},
    {RTopic::kRrazuvodaSignStart, Manager::ConferenceList, "getCommonInterface"},
    {RTopic::kRrazuvodaSignStop, Manager::ConferenceList, "getCommonInterface"},
    {RTopic::kRrazuvodaSignSignlists, Manager::ConferenceList, "getCommonInterface"},
    {RTopic::kRrazuvodaSignDetails, Manager::ConferenceList, "getCommonInterface"},
    {RTopic::kRrazuvodaSignAdd, Manager::ConferenceList, "getCommonInterface"},
    {RTopic::kRrazuvodaSignState, Manager::ConferenceList, "getCommonInterface"},
    {RTopic::kConferencesMeetlistMeets, Manager::ConferenceList, "getConferenceList"},
    {RTopic::kConferencesMeetlistId, Manager::ConferenceList, "ScheduleMeeting"},
    {RTopic::kRrazuvodaRrosters, Manager::Rosters, "getRosters"},
    {RTopic::kRrazuvodaRrostersId, Manager::Rosters, nullptr},
    {RTopic::kRrazuvodaRrostersIdGroups, Manager::Rosters, nullptr},
    {RTopic::kRrazuvodaRrostersIdGroupsId, Manager::Rosters, nullptr},
    {RTopic::kRrazuvodaRrostersIdGroupsIdMembers, Manager::Rosters, "getMembers"},
    {RTopic::kRrazuvodaRrostersIdGroupsIdMembersId, Manager::Rosters, "getMembersDetailInfo"},
    {RTopic::kConferencesSchedulemeetingTerminals, Manager::Rosters, "getTermitList"},
};

} // namespace

// Keeps its own copy of the wiring, so the caller's object may go away after construction.
RRtcSideEventProcess::RRtcSideEventProcess(const RRestfulProcessWiring &wiring)
    : m_wiring(wiring)
{
    // A virtual call made inside a constructor runs this class's version, even when the object
    // being built is of a derived class.
    init_endpoints();
}

RRtcSideEventProcess::~RRtcSideEventProcess() = default;

// Registers the topics of get, update and remove in one list, so being listed does not mean that
// every action works. For example, kConferencesInviteTerminalsinvite has an answer only in update,
// and kRrazuvodaRrostersDev gets 103 from all three.
void RRtcSideEventProcess::init_endpoints()
{
    set_can_process_endpoints({RTopic::kRrazuvodaLiveLives,
                               RTopic::kRrazuvodaLiveLivesId,
                               RTopic::kRrazuvodaLiveLivesIdStartTime,
                               RTopic::kRrazuvodaLiveLivesIdChairman,
                               RTopic::kRrazuvodaLiveLivesIdInfo,
                               RTopic::kRrazuvodaLiveLivesIdSubject,
                               RTopic::kRrazuvodaLiveLivesIdRelativeUrl,
                               RTopic::kRrazuvodaLiveLivesIdUrl,
                               RTopic::kRrazuvodaLiveLivesIdConfId,
                               RTopic::kRrazuvodaLiveLivesIdIsPublic,
                               RTopic::kRrazuvodaLiveLivesIdPwd,
                               RTopic::kRrazuvodaLiveLivesIdPlayingStatus,
                               RTopic::kConferencesMeetlistMeets,
                               RTopic::kConferencesMeetlistId,
                               RTopic::kConferencesMeetlistIdDetial,
                               RTopic::kConferencesMeetlistVoteList,
                               RTopic::kConferencesMeetlistCreateVote,
                               RTopic::kRrazuvodaRrosters,
                               RTopic::kRrazuvodaRrostersId,
                               RTopic::kRrazuvodaRrostersDev,
                               RTopic::kRrazuvodaRrostersIdGroups,
                               RTopic::kRrazuvodaRrostersIdGroupsDev,
                               RTopic::kRrazuvodaRrostersIdMembersDev,
                               RTopic::kRrazuvodaRrostersIdGroupsId,
                               RTopic::kRrazuvodaRrostersIdGroupsIdMembers,
                               RTopic::kRrazuvodaRrostersIdGroupsIdMembersId,
                               RTopic::kRrazuvodaRrostersAuthority,
                               RTopic::kConferencesSchedulemeetingTerminals,
                               RTopic::kConferencesSchedulemeetingTerminalsdev,
                               RTopic::kConferencesSchedulemeetingAddressbook,
                               RTopic::kConferencesInviteTerminalsinvite,
                               RTopic::kRrazuvodaSignStart,
                               RTopic::kRrazuvodaSignStop,
                               RTopic::kRrazuvodaSignSignlists,
                               RTopic::kRrazuvodaSignDetails,
                               RTopic::kRrazuvodaSignAdd,
                               RTopic::kRrazuvodaSignState,
                               RTopic::kRrazuvodaDictionaryDictionarys,
                               RTopic::kRrazuvodaConfigCompany});
}

// Runs one manager operation and returns its response unchanged if the manager reports it as
// handled. The message is passed as a pointer to the caller's own object, not as a copy.
RMessageResponse_t RRtcSideEventProcess::call(Manager manager, const char *operation,
                                              RMessage_t *msg)
{
    // Starts false so that absent managers and an operation nobody takes end the same way, in the
    // non-support reply below.
    bool handled = false;
    RMessageResponse_t response;
    if (m_wiring.managers)
        response = m_wiring.managers->call(manager, operation, msg, handled);
    // The flag decides, not the response code: a handled operation that failed still returns its
    // own error to the sender.
    return handled ? response : RMessageTool::make_code_response(*msg, RMessage::eNonSupport, "");
}

// Walks the table from the top and stops at the first row whose topic equals the endpoint.
// kRrazuvodaLiveLives, for instance, matches the first row and returns what "getLives" answers.
RMessageResponse_t RRtcSideEventProcess::get(RMessage_t *msg)
{
    const std::string &ep = msg->header.endpoint;
    for (const Row &row : kGetRows) {
        if (ep != row.topic)
            continue;
        // A known topic without an operation leaves the loop and falls through to the non-support
        // reply at the end, so no manager is troubled with it.
        if (!row.operation)
            break;
        return call(row.manager, row.operation, msg);
    }
    if (ep == RTopic::kConferencesSchedulemeetingAddressbook) {
        // The invitation update answers nothing; the reply is 103 either way.
        call(Manager::Rosters, "update_invite", msg);
    }
    // Reached by rows with a null operation, by registered topics that have no row, and by the
    // address book after its update.
    return RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
}

// Takes two topics, changing a conference and inviting terminals; other endpoints get the
// non-support reply.
RMessageResponse_t RRtcSideEventProcess::update(RMessage_t *msg)
{
    const std::string &ep = msg->header.endpoint;
    if (ep == RTopic::kConferencesMeetlistId)
        return call(Manager::ConferenceList, "updateConference", msg);
    if (ep == RTopic::kConferencesInviteTerminalsinvite) {
        // The address book's verdict is the answer (an invitation that was
        // never queued is no success); the data stays empty.
        const RMessageResponse_t reply = call(Manager::Rosters, "terminals_invite", msg);
        // Only the code is carried over. If no manager handled the invitation, call has already
        // put the non-support code into the reply, so that is what the sender sees.
        return RMessageTool::make_code_response(*msg, reply.result.code, std::string());
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
}

// Deleting a conference is the one removal offered. It shares its endpoint with "ScheduleMeeting"
// in get and "updateConference" in update, so the action alone selects the operation.
RMessageResponse_t RRtcSideEventProcess::remove(RMessage_t *msg)
{
    if (msg->header.endpoint == RTopic::kConferencesMeetlistId)
        return call(Manager::ConferenceList, "deleteConference", msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
}

} // namespace Zq::RRtc
