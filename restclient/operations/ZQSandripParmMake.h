#pragma once

#include "sandrip_export.h"

#include "messages/RSandripResult_t.h"

#include <QByteArray>

#include <string>

namespace slothjson {
struct RSandripLoginReq_t;
struct RSandripADLoginReq_t;
struct RGetCheckCodeReq_t;
struct RSandripGetCertCodeReq_t;
struct RSandripGetClientConfigReq_t;
struct RRtcClientCheckConfigReq_t;
struct RRestfulRequestHead_t;
struct RSandripGetPasswordCheckConfigReq_t;
struct RSandripGetSystemConfigReq_t;
struct RSandripGetVersionReq_t;
struct RNamePlatUrl_t;
struct RDictionaryGetRequest_t;
struct RDictionaryRequest_t;
struct RSandripModifyUserReq_t;
struct RSandripResetPasswordReq_t;
struct RVideoWaterMarkRequest_t;
struct RSandripJoinMeetingReq_t;
struct RSandripMeetinghasPwsReq_t;
struct RMeetListRequest_t;
struct ROperatorMettingListRequest_t;
struct RModeMettingListRequest_t;
struct RRtcScheduleListRequest_t;
struct RRtcUpdateConferenceInfoReq_t;
struct RSandripInviteOnLineReq_t;
struct RSandripInviteReq_t;
struct RConferenceCallInvite_t;
struct RRosterGroupItem_Request_t;
struct RRosterGroupItemNew_Request_t;
struct RRosterItem_Request_t;
struct RRosterItemNew_Request_t;
struct RRosterMember_Request_t;
struct RRosters_Request_t;
struct RRostersNew_Request_t;
struct AcceptToPresidium_t;
struct RAskForPresidiumReq_t;
struct RAskForPresidiumStatusReq_t;
struct RCancelForPresidiumReq_t;
struct RAudientListReq_t;
struct RSetAskForPresidiumStatusReq_t;
struct RLivesRequest_t;
struct RSandripGetLiveUrlRsp_t;
struct RDownloadRecordRequest_t;
struct RRecordRequest_t;
struct RMessageIntString_t;
struct RRecordPermissionOption_t;
struct RCreateRecorderRequest_t;
struct RRecordPlayUrlRequest_t;
} // namespace slothjson

// The V2/V3 parameter maker: the form and JSON transports of the V2/V3
// operations, their language text and the request bodies.
class SANDRIP_EXPORT ZQSandripParmMake
{
public:
    // Posts `form` to domain + path. Unless the form already carries the key
    // "i18n", the pair "i18n=<language>&" is appended. Writes the outcome's
    // code and des into `result` and returns the reply text.
    static std::string postRestful(const std::string &domain, const std::string &path,
                                   const std::string &form, slothjson::RSandripResult_t &result);
    // Posts `body` as JSON. `requestText` is neither sent nor logged.
    static std::string post(const std::string &domain, const std::string &path,
                            const std::string &requestText, slothjson::RSandripResult_t &result,
                            QByteArray body);

    static void updateAppLanguage(std::string language);
    static std::string appLanguage();

    // The form with the language pair added when it has no "i18n" key of its
    // own. A value that merely contains the letters does not count.
    static std::string withLanguage(const std::string &form, const std::string &language);

    // One pair: key, "=", the encoded value, "&".
    static std::string append_query(const std::string &key, const std::string &value);

    // Request bodies, one per request record (`path` is not read).
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripLoginReq_t &req);
    // The SMS-code login sends the same record with smsCode, loginType 4 and
    // isFirstLogin.
    static std::string make_path_query_fragment_sms(const std::string &path,
                                                    const slothjson::RSandripLoginReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripADLoginReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RGetCheckCodeReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripGetCertCodeReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripGetClientConfigReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRtcClientCheckConfigReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRestfulRequestHead_t &req);
    static std::string
    make_path_query_fragment(const std::string &path,
                             const slothjson::RSandripGetPasswordCheckConfigReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripGetSystemConfigReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripGetVersionReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RNamePlatUrl_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RDictionaryGetRequest_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RDictionaryRequest_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripModifyUserReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripResetPasswordReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RVideoWaterMarkRequest_t &req);
    // The JSON body of the watermark request.
    static std::string
    make_path_query_fragment_json(const slothjson::RVideoWaterMarkRequest_t &req);

    // Conference bodies.
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripJoinMeetingReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripMeetinghasPwsReq_t &req);
    // The V2 has-password body: token, subject (the third-party id), confId.
    static std::string
    make_path_query_fragment_v2(const std::string &path,
                                const slothjson::RSandripMeetinghasPwsReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripInviteOnLineReq_t &req);
    // V2 invite-online: "terid", participants before the password, no company.
    static std::string make_path_query_fragment_v2(const std::string &path,
                                                   const slothjson::RSandripInviteOnLineReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripInviteReq_t &req);
    static std::string make_path_query_fragment_v2(const std::string &path,
                                                   const slothjson::RSandripInviteReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RConferenceCallInvite_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RMeetListRequest_t &req);
    static std::string
    make_path_query_fragment(const std::string &path,
                             const slothjson::ROperatorMettingListRequest_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RModeMettingListRequest_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRtcScheduleListRequest_t &req);
    static std::string
    make_path_query_fragment(const std::string &path,
                             const slothjson::RRtcUpdateConferenceInfoReq_t &req);

    // Address-book and terminal bodies.
    // The paged terminal body: token, appId, secretKey, bookId, currentPage,
    // pageSize, whatever the request type.
    static std::string
    make_path_query_fragment_paged(const std::string &path,
                                   const slothjson::RRosterGroupItem_Request_t &req);
    // token, appId, bookId, then by request type: 0 or 1 the group, 2 the
    // group time stamp, 3 the member time stamp and the page; no secretKey.
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRosterGroupItem_Request_t &req);
    static std::string
    make_path_query_fragment(const std::string &path,
                             const slothjson::RRosterGroupItemNew_Request_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRosterItem_Request_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRosterItemNew_Request_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRosterMember_Request_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRosters_Request_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRostersNew_Request_t &req);

    // Presidium, audience, live and recording bodies.
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::AcceptToPresidium_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RAskForPresidiumReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RAskForPresidiumStatusReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RCancelForPresidiumReq_t &req);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RAudientListReq_t &req);
    static std::string
    make_path_query_fragment(const std::string &path,
                             const slothjson::RSetAskForPresidiumStatusReq_t &req);
    // The live list always asks for protocol "0".
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RLivesRequest_t &req);
    // The live password never travels: "signId" is the MD5 of liveId + "_" +
    // livePwd in lower-case hexadecimal.
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RSandripGetLiveUrlRsp_t &req);
    static std::string liveSignId(const std::string &liveId, const std::string &livePwd);
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RDownloadRecordRequest_t &req);
    // The shared-recordings body: no page size, the record type given.
    static std::string make_path_query_fragment(const std::string &path,
                                                const slothjson::RRecordRequest_t &req,
                                                int recordType);
    static std::string make_path_query_fragment_json(const slothjson::RMessageIntString_t &req,
                                                     const slothjson::RRestfulRequestHead_t &head);
    // The permission type travels exchanged: "1" as "2", "2" as "1".
    static std::string
    make_path_query_fragment_json(const slothjson::RRecordPermissionOption_t &req,
                                  const slothjson::RRestfulRequestHead_t &head);
    static std::string
    make_path_query_fragment_json(const slothjson::RCreateRecorderRequest_t &req);
    static std::string make_path_query_fragment_json(const slothjson::RRecordPlayUrlRequest_t &req);
    // The own-recordings body; a negative dateTime is left out.
    static std::string make_path_query_fragment_json(const slothjson::RRecordRequest_t &req);
};
