// libFuzzer target over the REST client's operations (both API families,
// every operation): the service answers each of the operation's exchanges
// with the input's answer over HTTPS on 127.0.0.1, so the bytes reach the
// answer readers written inline in the operations (the paging loops, the raw
// answers and their codes, the status records) and the reply parsers behind
// them through the real exchange. RestRepliesFuzz drives the parsers alone.
//
// Input: one byte picks the operation, one the HTTP status; then the
// request's data (read into the operation's first parameter where it is a
// message record), a zero byte, and the answer (without a zero byte the
// request is empty).

#include "fuzz/support/FuzzRestService.h"

// Every record the operations take, whole.
#include "messages/AcceptToPresidium_t.h"
#include "messages/PelmarkLists_t.h"
#include "messages/RAskForPresidiumReq_t.h"
#include "messages/RAskForPresidiumRsp_t.h"
#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RAudientListReq_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RCancelForPresidiumReq_t.h"
#include "messages/RConferenceCallInvite_t.h"
#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDeletedRecordInfoRequest_t.h"
#include "messages/RDeletedRecords_Response_t.h"
#include "messages/RDictionaryGetRequest_t.h"
#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RGetCheckCodeReq_t.h"
#include "messages/RGroupList_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RMeetListDetialResponse_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/RNamePlatUrl_t.h"
#include "messages/ROperatorMettingListRequest_t.h"
#include "messages/RRCreateRecorder_Response_t.h"
#include "messages/RRecordPerminnionMember_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordPlayUrl_Response_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "messages/RResult_t.h"
#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterItem_Request_t.h"
#include "messages/RRosterList_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRoster_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "messages/RRosters_Request_t.h"
#include "messages/RRtcClientCheckConfigReq_t.h"
#include "messages/RRtcClientConfigRsp_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcLiveUrl_t.h"
#include "messages/RRtcScheduleListRequest_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "messages/RSandripADLoginReq_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripGetCertCodeReq_t.h"
#include "messages/RSandripGetCertCodeRsp_t.h"
#include "messages/RSandripGetClientConfigReq_t.h"
#include "messages/RSandripGetClientConfigRsp_t.h"
#include "messages/RSandripGetCompanyConfigRsp_t.h"
#include "messages/RSandripGetLiveUrlRsp_t.h"
#include "messages/RSandripGetPasswordCheckConfigReq_t.h"
#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripGetSystemConfigRsp_t.h"
#include "messages/RSandripGetVersionReq_t.h"
#include "messages/RSandripGetVersionRsp_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSandripInviteOnLineRsp_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "messages/RSandripResetPasswordReq_t.h"
#include "messages/RSandripResetPasswordRsp_t.h"
#include "messages/RSandripResult_t.h"
#include "messages/RSetAskForPresidiumStatusReq_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RVideoWaterMarkRequest_t.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRazUvodaRestfulMgrV6.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

using Op = std::function<void(const std::string &)>;

// Primary case of a compile-time test, answering no for a type that slothjson cannot load from
// text. The unnamed second parameter has to stay defaulted to void: callers write Loadable<T> with
// one argument, and the specialisation below is matched through that void.
template <typename T, typename = void> struct Loadable : std::false_type
{
};
// Chosen when a call of load_from_string with a const string and a modifiable T compiles, since
// void_t then yields the void the primary template defaults to. If the call is ill-formed the
// specialisation drops out without an error, and the answer is false. The function name is
// qualified, so overloads are looked up here and not where op is used: the message headers must
// stay above this template. An overload declared further down would not be found, and its
// operation would run on a default record with no build failure.
template <typename T>
struct Loadable<T, std::void_t<decltype(slothjson::load_from_string(
                       std::declval<const std::string &>(), std::declval<T &>()))>> : std::true_type
{
};

// The operation called with default records, the first one read from the
// request's data where it is a message record.
template <typename R, typename... A> Op op(R (*f)(A...))
{
    // The closure holds just the function pointer, so one table entry can be called for any number
    // of inputs. R is deduced but the result is dropped, which lets operations with different
    // return types share the one Op signature. As f is a plain function pointer, static members
    // fit here and non-static ones do not.
    return [f](const std::string &request) {
        // Decay turns a parameter such as const X & into a plain X, so the tuple owns the records
        // and they outlive the call made below. They are built anew on each call, and no field set
        // for one input is left for the next. Elements are value-initialised, so a number starts
        // at zero and a pointer at null. Every parameter type therefore needs a default
        // constructor.
        std::tuple<std::decay_t<A>...> args;
        // This has to be decided at compile time: for an operation without parameters the tuple is
        // empty, and asking for its element 0 would not compile even in a branch that never runs.
        if constexpr (sizeof...(A) > 0) {
            using First = std::tuple_element_t<0, std::tuple<std::decay_t<A>...>>;
            // Kept apart from the size test because First can only be named once a parameter is
            // known to exist. For a type that cannot be loaded the request is ignored. The load's
            // result is not looked at, so the operation is called whether or not the text was a
            // valid record, and text that does not load still exercises the exchange and the
            // reading of the answer.
            if constexpr (Loadable<First>::value)
                slothjson::load_from_string(request, std::get<0>(args));
        }
        // The tuple is passed as an lvalue, so its elements bind to parameters taken by value, by
        // const reference or by plain reference. Whatever an operation writes through a plain
        // reference lands in the tuple and goes away with it. An empty tuple calls f with no
        // arguments.
        std::apply(f, args);
    };
}

// The row number is part of the input format, because the first input byte picks the row.
// Inserting or reordering rows makes saved inputs run other operations, while appending keeps the
// choice of each byte below the old count. The table has 141 rows; past 256 a single byte could
// not reach them all. An overloaded operation cannot be given by name alone, as op could not
// deduce R and A from it, which is why the last four rows cast to one exact signature.
const Op kOps[] = {
    op(&RRazUvodaRestfulMgr::update_loginV3Qt),
    op(&RRazUvodaRestfulMgr::update_loginV2Qt),
    op(&RRazUvodaRestfulMgr::update_SMSloginV3Qt),
    op(&RRazUvodaRestfulMgr::update_ADloginV3Qt),
    op(&RRazUvodaRestfulMgr::update_ADloginV2Qt),
    op(&RRazUvodaRestfulMgr::getCheckCodeV3Qt),
    op(&RRazUvodaRestfulMgr::getCertCode),
    op(&RRazUvodaRestfulMgr::update_modifyuserinfoV3Qt),
    op(&RRazUvodaRestfulMgr::update_modifyuserinfoV2Qt),
    op(&RRazUvodaRestfulMgr::update_resetpasswordV3Qt),
    op(&RRazUvodaRestfulMgr::update_resetpasswordV2Qt),
    op(&RRazUvodaRestfulMgr::getRestfulVersionQt),
    op(&RRazUvodaRestfulMgr::getClientConfigInfo),
    op(&RRazUvodaRestfulMgr::_get_NamePlatUrl),
    op(&RRazUvodaRestfulMgr::get_clientCompanyConfigV3),
    op(&RRazUvodaRestfulMgr::get_companyconfig),
    op(&RRazUvodaRestfulMgr::get_systemConfigV3),
    op(&RRazUvodaRestfulMgr::get_WaterMarkInfoV3),
    op(&RRazUvodaRestfulMgr::update_startmeetingV3),
    op(&RRazUvodaRestfulMgr::update_startmeetingV2),
    op(&RRazUvodaRestfulMgr::update_joinmeetingV3),
    op(&RRazUvodaRestfulMgr::update_joinmeetingV2),
    op(&RRazUvodaRestfulMgr::update_getconferencehaspwsV3Qt),
    op(&RRazUvodaRestfulMgr::update_getconferencehaspwsV2Qt),
    op(&RRazUvodaRestfulMgr::update_inviteV3),
    op(&RRazUvodaRestfulMgr::update_inviteV2),
    op(&RRazUvodaRestfulMgr::update_inviteonlineV3Qt),
    op(&RRazUvodaRestfulMgr::update_inviteonlineV2Qt),
    op(&RRazUvodaRestfulMgr::update_inviteCallonlineV3),
    op(&RRazUvodaRestfulMgr::update_ConferenceInfoV3Qt),
    op(&RRazUvodaRestfulMgr::update_ConferenceInfoV2Qt),
    op(&RRazUvodaRestfulMgr::get_personalConfInfoV3),
    op(&RRazUvodaRestfulMgr::get_MeetingListV3),
    op(&RRazUvodaRestfulMgr::get_MeetingDetialV3),
    op(&RRazUvodaRestfulMgr::create_ScheduleMeetingListV3),
    op(&RRazUvodaRestfulMgr::update_editMeetingListV3),
    op(&RRazUvodaRestfulMgr::delete_MeetingListV3),
    op(&RRazUvodaRestfulMgr::getScheduleListV3),
    op(&RRazUvodaRestfulMgr::getDictionaryGetV3),
    op(&RRazUvodaRestfulMgr::get_DictionaryInfoV3),
    op(&RRazUvodaRestfulMgr::get_AllTerminalGroupsInfoV3),
    op(&RRazUvodaRestfulMgr::get_AllTerminalRoomsInfoV3),
    op(&RRazUvodaRestfulMgr::get_TerminalGroupsInfoV3),
    op(&RRazUvodaRestfulMgr::get_TerminalGroupsInfoDevV3),
    op(&RRazUvodaRestfulMgr::get_TerminalRoomsInfoV3),
    op(&RRazUvodaRestfulMgr::get_TerminalRoomsInfoDevV3),
    op(&RRazUvodaRestfulMgr::get_GroupsInfoV3),
    op(&RRazUvodaRestfulMgr::get_GroupDevV3),
    op(&RRazUvodaRestfulMgr::get_MembersInfoV3),
    op(&RRazUvodaRestfulMgr::get_MemberDevV3),
    op(&RRazUvodaRestfulMgr::get_GroupsAndMembersFromGroupV3),
    op(&RRazUvodaRestfulMgr::get_GroupsAndMembersFromRosterV3),
    op(&RRazUvodaRestfulMgr::get_BooksIdInfoV3),
    op(&RRazUvodaRestfulMgr::get_MemberInfoV3),
    op(&RRazUvodaRestfulMgr::get_BooksIdInfoV3_V2),
    op(&RRazUvodaRestfulMgr::get_BooksIdCountV3),
    op(&RRazUvodaRestfulMgr::get_GroupDevV3_V2),
    op(&RRazUvodaRestfulMgr::get_MemberDevV3_V2),
    op(&RRazUvodaRestfulMgr::get_membersByPageV3),
    op(&RRazUvodaRestfulMgr::get_groupsByPageV3),
    op(&RRazUvodaRestfulMgr::get_BooksAuthorityV3),
    op(&RRazUvodaRestfulMgr::getLiveUrl),
    op(&RRazUvodaRestfulMgr::get_LivesInfoV3),
    op(&RRazUvodaRestfulMgr::get_RecordsInfo),
    op(&RRazUvodaRestfulMgr::get_ShareRecordsInfo),
    op(&RRazUvodaRestfulMgr::get_DeletedRecordInfo),
    op(&RRazUvodaRestfulMgr::get_RecordPermissionV3),
    op(&RRazUvodaRestfulMgr::update_RecordPermissionStateV3),
    op(&RRazUvodaRestfulMgr::update_creteRecorder),
    op(&RRazUvodaRestfulMgr::getRecordSign),
    op(&RRazUvodaRestfulMgr::getRecordDownloadUrl),
    op(&RRazUvodaRestfulMgr::get_audientList),
    op(&RRazUvodaRestfulMgr::get_askForPresidium_restfulRequest),
    op(&RRazUvodaRestfulMgr::get_askForPresidiumStatusRestful),
    op(&RRazUvodaRestfulMgr::update_askForPresidiumStatusRestful),
    op(&RRazUvodaRestfulMgr::get_cancelForPresidium_restfulRequest),
    op(&RRazUvodaRestfulMgr::update_AcceptToPresidium),
    op(&RRazUvodaRestfulMgrV6::_get_NamePlatUrl),
    op(&RRazUvodaRestfulMgrV6::getCertCode),
    op(&RRazUvodaRestfulMgrV6::getCheckCodeV3Qt),
    op(&RRazUvodaRestfulMgrV6::getClientConfigInfo),
    op(&RRazUvodaRestfulMgrV6::getDictionaryGetV3),
    op(&RRazUvodaRestfulMgrV6::getRestfulVersionQt),
    op(&RRazUvodaRestfulMgrV6::get_DictionaryInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_WaterMarkInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_clientCompanyConfigV3),
    op(&RRazUvodaRestfulMgrV6::get_companyconfig),
    op(&RRazUvodaRestfulMgrV6::get_systemConfigV3),
    op(&RRazUvodaRestfulMgrV6::update_loginV3Qt),
    op(&RRazUvodaRestfulMgrV6::update_SMSloginV3Qt),
    op(&RRazUvodaRestfulMgrV6::update_ADloginV3Qt),
    op(&RRazUvodaRestfulMgrV6::update_modifyuserinfoV3Qt),
    op(&RRazUvodaRestfulMgrV6::update_resetpasswordV3Qt),
    op(&RRazUvodaRestfulMgrV6::create_ScheduleMeetingListV3),
    op(&RRazUvodaRestfulMgrV6::update_editMeetingListV3),
    op(&RRazUvodaRestfulMgrV6::delete_MeetingListV3),
    op(&RRazUvodaRestfulMgrV6::get_MeetingDetialV3),
    op(&RRazUvodaRestfulMgrV6::get_MeetingListV3),
    op(&RRazUvodaRestfulMgrV6::getScheduleListV3),
    op(&RRazUvodaRestfulMgrV6::get_personalConfInfoV3),
    op(&RRazUvodaRestfulMgrV6::update_ConferenceInfoV3Qt),
    op(&RRazUvodaRestfulMgrV6::update_getconferencehaspwsV3Qt),
    op(&RRazUvodaRestfulMgrV6::update_inviteCallonlineV3),
    op(&RRazUvodaRestfulMgrV6::update_inviteV3),
    op(&RRazUvodaRestfulMgrV6::update_inviteonlineV3Qt),
    op(&RRazUvodaRestfulMgrV6::update_joinmeetingV3),
    op(&RRazUvodaRestfulMgrV6::update_startmeetingV3),
    op(&RRazUvodaRestfulMgrV6::get_AllTerminalGroupsInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_AllTerminalRoomsInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_TerminalGroupsInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_TerminalGroupsInfoDevV3),
    op(&RRazUvodaRestfulMgrV6::get_TerminalRoomsInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_TerminalRoomsInfoDevV3),
    op(&RRazUvodaRestfulMgrV6::get_GroupsInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_MembersInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_GroupDevV3),
    op(&RRazUvodaRestfulMgrV6::get_MemberDevV3),
    op(&RRazUvodaRestfulMgrV6::get_GroupsAndMembersFromGroupV3),
    op(&RRazUvodaRestfulMgrV6::get_GroupsAndMembersFromRosterV3),
    op(&RRazUvodaRestfulMgrV6::get_MemberInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_BooksIdInfoV3),
    op(&RRazUvodaRestfulMgrV6::get_BooksIdInfoV3_V2),
    op(&RRazUvodaRestfulMgrV6::get_BooksAuthorityV3),
    op(&RRazUvodaRestfulMgrV6::get_BooksIdCountV3),
    op(&RRazUvodaRestfulMgrV6::get_GroupDevV3_V2),
    op(&RRazUvodaRestfulMgrV6::get_MemberDevV3_V2),
    op(&RRazUvodaRestfulMgrV6::get_groupsByPageV3),
    op(&RRazUvodaRestfulMgrV6::get_membersByPageV3),
    op(&RRazUvodaRestfulMgrV6::getLiveUrl),
    op(&RRazUvodaRestfulMgrV6::get_LivesInfoV3),
    op(&RRazUvodaRestfulMgrV6::getRecordDownloadUrl),
    op(&RRazUvodaRestfulMgrV6::getRecordSign),
    op(&RRazUvodaRestfulMgrV6::get_RecordsInfo),
    op(&RRazUvodaRestfulMgrV6::get_ShareRecordsInfo),
    op(&RRazUvodaRestfulMgrV6::get_RecordPermissionV3),
    op(&RRazUvodaRestfulMgrV6::update_RecordPermissionStateV3),
    op(&RRazUvodaRestfulMgrV6::update_creteRecorder),
    // The two overloads of the password-check configuration.
    op(static_cast<slothjson::RSandripGetPasswordCheckConfigRsp_t (*)(
           const slothjson::RSandripGetPasswordCheckConfigReq_t &)>(
        &RRazUvodaRestfulMgr::get_pwdCheckConfigV3)),
    op(static_cast<slothjson::RSandripGetPasswordCheckConfigRsp_t (*)(
           const slothjson::RSandripGetSystemConfigReq_t &)>(
        &RRazUvodaRestfulMgr::get_pwdCheckConfigV3)),
    op(static_cast<slothjson::RSandripGetPasswordCheckConfigRsp_t (*)(
           const slothjson::RSandripGetPasswordCheckConfigReq_t &)>(
        &RRazUvodaRestfulMgrV6::get_pwdCheckConfigV3)),
    op(static_cast<slothjson::RSandripGetPasswordCheckConfigRsp_t (*)(
           const slothjson::RSandripGetSystemConfigReq_t &)>(
        &RRazUvodaRestfulMgrV6::get_pwdCheckConfigV3)),
};

// Null until LLVMFuzzerInitialize has run, then one object for the whole process.
// LLVMFuzzerTestOneInput uses it without a check, relying on libFuzzer to call the initialiser
// once before the first input. It is never deleted.
fuzzsupport::FuzzRestService *service = nullptr;

} // namespace

// Sets up what all inputs share: the Qt application object first, then the service. Neither is
// freed, so both last as long as the process. QCoreApplication keeps a reference to the argument
// count it is given, so it gets the driver's own variable through the pointer; a local copy would
// dangle once this function returned.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The REST client waits for its exchanges in an event loop of its thread.
    new QCoreApplication(*argc, *argv);
    // One service is kept for all inputs, and each input only replaces the answer it gives, so the
    // cost of setting it up is not paid again on every run.
    service = new fuzzsupport::FuzzRestService;
    return 0;
}

// Splits the input, arms the service, then runs one operation to its end. For example the bytes 2,
// 3, "{}", 0, "x" pick row 2, update_SMSloginV3Qt, with status 404; the request is "{}" and the
// answer is "x". Nothing is checked afterwards, so a finding is a crash, a hang or a sanitizer
// report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Both selector bytes must be present, or data[1] and the size - 2 below would go out of
    // range. Exactly two bytes are enough: the request and the answer are then both empty.
    if (size < 2)
        return 0;
    // Success is listed three times so that about three in five second bytes give 200 and the
    // answer is read as a normal reply. The 5 in the modulo further down is this array's length
    // written out, and the two have to change together.
    static const int kStatus[] = {200, 200, 200, 404, 500};
    // The modulo brings every byte value into the table: 140 picks the last row, 141 wraps round
    // to row 0 and 255 gives row 114.
    const Op &call = kOps[data[0] % (sizeof kOps / sizeof kOps[0])];
    // Built from a pointer and a length because the input is not zero-terminated and may hold zero
    // bytes, which a plain C string constructor would stop at.
    const std::string rest(reinterpret_cast<const char *>(data) + 2, size - 2);
    // Only the first zero byte separates. The request can therefore never contain one, while later
    // zero bytes stay in the answer.
    const std::size_t zero = rest.find('\0');
    // The answer must be in place before the call, because the operation makes its exchanges and
    // waits for them inside it. A separator in the last position is fine: zero + 1 then equals the
    // length, for which substr returns an empty string and does not throw. Without a separator the
    // whole rest becomes the answer.
    service->answer(zero == std::string::npos ? rest : rest.substr(zero + 1), kStatus[data[1] % 5]);
    // Runs on this thread and returns when the operation is done. No exception is caught here, so
    // one that leaves the operation ends the process and is reported by libFuzzer as a crash.
    call(zero == std::string::npos ? std::string() : rest.substr(0, zero));
    return 0;
}
