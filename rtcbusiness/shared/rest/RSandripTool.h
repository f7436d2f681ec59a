#pragma once

#include "messages/PelmarkLists_t.h"
#include "messages/RGroupList_t.h"
#include "messages/RLives_t.h"
#include "messages/RMeetListDetialResponse_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/ROperatorMettingListRequest_t.h"
#include "messages/RResult_t.h"
#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterItemNew_Request_t.h"
#include "messages/RRosterItem_Request_t.h"
#include "messages/RRosterList_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRoster_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RSandripGetCertCodeReq_t.h"
#include "messages/RSandripGetCertCodeRsp_t.h"
#include "messages/RSandripGetClientConfigReq_t.h"
#include "messages/RSandripGetClientConfigRsp_t.h"
#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripGetVersionReq_t.h"
#include "messages/RSandripGetVersionRsp_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "messages/RSandripResetPasswordReq_t.h"
#include "messages/RSandripResetPasswordRsp_t.h"
#include "messages/RScheduleMeetingTerminals_Request_t.h"
#include "messages/RScheduleMeetingTerminals_Response_t.h"
#include "rtcshared_export.h"

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zq::RRtc {

// REST API generation of a service domain: 0 none, 1, 2, 3.
using eRestfulVersion = int;

// The codec of the RTC business library's REST client: request bodies from
// request records, answer records from the service's JSON, and the paths of
// the service's operations. Every member is static and reentrant; the only
// state is the API version segment of each service domain.
class RTCSHARED_EXPORT RSandripTool
{
public:
    RSandripTool() = default;
    RSandripTool(const RSandripTool &) = default;
    RSandripTool &operator=(const RSandripTool &) = default;
    virtual ~RSandripTool();

    // How a member of the wrong type is read: Strict raises the JSON
    // library's conversion error (the operation turns it into "808"), Lenient
    // gives the empty value, as the application business's readers do.
    enum class JsonPolicy { Strict, Lenient };

    // The largest answer body read at all; a longer one reads as no object.
    static constexpr std::size_t kMaxReplyBytes = 8u * 1024u * 1024u;

    // "\"key\":\"value\"," with the value escaped as a JSON string.
    static std::string append_json(const std::string &key, const std::string &value);
    static std::string append_json(const std::string &key, long long value);
    // "key=value&" with the value percent-encoded (RFC 3986 unreserved kept).
    static std::string append_query(const std::string &key, const std::string &value);
    // "{" + fragments with the last comma replaced by "}"; "{}" for none.
    static std::string make_json_body(const std::string &fragments);

    // The top-level object of an answer. Text that is not JSON, a top level
    // that is not an object, a body over kMaxReplyBytes or nested deeper than
    // the reader allows all give an object without members (logged).
    static Json::Value parse_reply_object(const std::string &text);

    static void parse_json_field(const Json::Value &object, const char *key, int &out,
                                 JsonPolicy policy = JsonPolicy::Strict);
    static void parse_json_field(const Json::Value &object, const char *key, std::string &out,
                                 JsonPolicy policy = JsonPolicy::Strict);
    static void parse_json_field(const Json::Value &object, const char *key,
                                 std::vector<std::string> &out,
                                 JsonPolicy policy = JsonPolicy::Strict);
    static void parse_json_field(const Json::Value &object, const char *key, std::uint64_t &out,
                                 JsonPolicy policy = JsonPolicy::Strict);
    static void parse_json_field(const Json::Value &object, const char *key, bool &out,
                                 JsonPolicy policy = JsonPolicy::Strict);
    // Copies a present, non-null member; false (out untouched) otherwise.
    static bool parse_json_field(const Json::Value &object, const char *key, Json::Value &out);
    // flag = key as bool; only when false, errorCode = "errorCode".
    static void parse_json_fieldSuccess(const Json::Value &object, const char *key, bool &isSuccess,
                                        int &errorCode);
    // "isSuccess" / "errorCode" of the answer into the status.
    static void parse_response_json2rmessage(const std::string &text, slothjson::RResult_t &result);

    // The API version segment of a service domain ("v3"), empty until a
    // version query of that domain succeeded. Each domain keeps its own, so
    // asking a foreign conference domain does not change the login domain's.
    static std::string api_version(const std::string &domain);
    // A version that is not one short path segment (letters, digits, '.',
    // '_', '-') is refused and leaves the domain without a version.
    static void set_api_version(const std::string &domain, const std::string &version);
    static void clear_api_versions();
    // "/api/" + segment + path and "/ctrl/api/dispatcher/" + segment + "/app" +
    // path; without a segment "/api" + path and "/ctrl/api/dispatcher/app" + path.
    static std::string make_api_path(const std::string &domain, const std::string &path);
    static std::string make_ctrl_api_path(const std::string &domain, const std::string &path);

    // "v1" 1, "v2" 2, "v3" 3, anything else 0.
    static eRestfulVersion version_number(const std::string &version);

    // Request bodies (form texts). The path argument is not used.
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripGetVersionReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripLoginReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripJoinMeetingReq_t &req,
                                                eRestfulVersion version);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RMeetListRequest_t &req);
    static std::string
    make_path_query_fragment(const std::string &path,
                             const slothjson::ROperatorMettingListRequest_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RModeMettingListRequest_t &req);

    // Answer readers. They raise the JSON library's conversion error for a
    // member of the wrong type; the calling operation catches it.
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RSandripGetVersionRsp_t &rsp);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RSandripLoginRsp_t &rsp);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RSandripJoinMeetingRsp_t &rsp,
                                             eRestfulVersion version);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::PelmarkLists_t &lists,
                                             slothjson::RResult_t &result,
                                             const slothjson::RSandripLoginRsp_t &login);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RSandripMeetListResponse_t &rsp,
                                             slothjson::RResult_t &result);
    // The plain live list of "data"."list". The live id is read as a number
    // or as the text of one, so the answer need not be rewritten first.
    static void parse_response_json2rmessage(const std::string &text, slothjson::RLives_t &lives,
                                             slothjson::RResult_t &result);
    // The terminals a meeting can be scheduled with: "token", "appId"; the
    // answer's "terminals", each id as its decimal text.
    static std::string
    make_path_query_fragment(const std::string &path,
                             const slothjson::RScheduleMeetingTerminals_Request_t &req);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RScheduleMeetingTerminals_Response_t &rsp,
                                             slothjson::RResult_t &result);
    // The detail: "participates" are the invited persons (kept in `room`,
    // though a request sends `termit` as "participants"), "rooms" the rooms
    // (kept in `termit`).
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RMeetListDetialResponse_t &rsp,
                                             slothjson::RResult_t &result,
                                             const slothjson::RSandripLoginRsp_t &login);

    // The second API generation's password check and invitations: form
    // bodies in its own key order, the terminal id as "terid", no company id.
    static std::string make_path_query_fragmentV2(const std::string &path,
                                                  const slothjson::RSandripMeetinghasPwsReq_t &req);
    static std::string make_path_query_fragmentV2(const std::string &path,
                                                  const slothjson::RSandripInviteOnLineReq_t &req);
    static std::string make_path_query_fragmentV2(const std::string &path,
                                                  const slothjson::RSandripInviteReq_t &req);
    // The second generation has no conference update: the empty text.
    static std::string
    make_path_query_fragmentV2(const std::string &path,
                               const slothjson::RRtcUpdateConferenceInfoReq_t &req);

    // Account and login-time queries (RSandripToolAccount.cpp).
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripGetCertCodeReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripGetClientConfigReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripGetSystemConfigReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripModifyUserReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripResetPasswordReq_t &req);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RSandripGetCertCodeRsp_t &rsp);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RSandripGetClientConfigRsp_t &rsp);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RSandripGetPasswordCheckConfigRsp_t &rsp);
    // Which fields of the changed user the answer held ("data" an object
    // with them).
    struct ModifiedUserFields
    {
        bool email = false;
        bool nickname = false;
        bool phone = false;
        bool any() const { return email || nickname || phone; }
    };
    static ModifiedUserFields parse_response_json2rmessage(const std::string &text,
                                                           slothjson::RSandripModifyUserRsp_t &rsp);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RSandripResetPasswordRsp_t &rsp);

    // Address books (RSandripToolBooks.cpp). Builders: "token", "appId",
    // "bookId", then by request type.
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRosterGroupItem_Request_t &req);
    static std::string
    make_path_query_fragment(const std::string &path,
                             const slothjson::RRosterGroupItemNew_Request_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRosterMember_Request_t &req);
    // One book: "token", "appId", "bookId".
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRosterItem_Request_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRosterItemNew_Request_t &req);
    // `ownParents` / `ownGroups`: the items carry their own parent / group ids.
    static void parse_response_json2rmessage(const std::string &text, slothjson::RGroupList_t &list,
                                             slothjson::RResult_t &result, bool ownParents);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RMemberList_t &list,
                                             slothjson::RResult_t &result, bool ownGroups);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RRosterGroupMember_Response_t &rsp,
                                             slothjson::RResult_t &result);
    static void parse_response_json2rmessage(const std::string &text,
                                             slothjson::RRosterList_t &list,
                                             slothjson::RResult_t &result);
    // The groups and members right under one book or group, read from the
    // answer's root; every member is filed under the answer's "groupId".
    static void parse_response_json2rmessage(const std::string &text, slothjson::RRoster_t &roster,
                                             slothjson::RResult_t &result);

    // One listed meeting; `detail` reads every non-text member from text.
    static slothjson::RMeetListItem_t
    parse_meeting_item(const Json::Value &object, bool detail,
                       const slothjson::RSandripLoginRsp_t &login);
};

} // namespace Zq::RRtc
