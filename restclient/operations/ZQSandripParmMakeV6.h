#pragma once

#include "sandrip_export.h"

#include "messages/RSandripResult_t.h"

#include <QByteArray>

#include <string>

namespace slothjson {
struct RSandripGetCertCodeReq_t;
struct RSandripGetVersionReq_t;
struct RSandripJoinMeetingReq_t;
struct RRtcClientCheckConfigReq_t;
struct RDictionaryGetRequest_t;
struct RSandripGetPasswordCheckConfigReq_t;
struct RSandripGetSystemConfigReq_t;
struct RDictionaryRequest_t;
struct RSandripLoginReq_t;
struct RSandripADLoginReq_t;
struct RMeetListRequest_t;
struct RModeMettingListRequest_t;
struct ROperatorMettingListRequest_t;
struct RSandripInviteOnLineReq_t;
struct RSandripInviteReq_t;
struct RSandripMeetinghasPwsReq_t;
struct RRtcUpdateConferenceInfoReq_t;
struct RMessageIntString_t;
struct RRestfulRequestHead_t;
struct RRecordPermissionOption_t;
struct RRecordRequest_t;
} // namespace slothjson

// The V6 parameter maker: the V6 transports (with the caller's access token
// as the Authorization header), the V6 language text and the V6 API version
// that every composed V6 path carries as one segment.
class SANDRIP_EXPORT ZQSandripParmMakeV6
{
public:
    static std::string postRestful(const std::string &domain, const std::string &path,
                                   const std::string &form, slothjson::RSandripResult_t &result,
                                   std::string authorization);
    static std::string post(const std::string &domain, const std::string &path,
                            const std::string &requestText, slothjson::RSandripResult_t &result,
                            QByteArray body, std::string authorization);

    static void updateAppLanguage(std::string language);
    static std::string appLanguage();

    // The version is one path segment: only letters, digits, ".", "_" and "-"
    // (and neither "." nor ".."); any other text is refused and the previous
    // version kept. Returns whether the text was taken.
    static bool updateVersion(std::string version);
    static std::string version();
    static bool isValidVersion(const std::string &version);

    // The V6 bodies that differ from their V2/V3 twins; the V6 operations
    // send the twin's own body where the two are the same. "platformId"
    // stands where the twins say "companyID".
    static std::string make_path_query_fragment(const slothjson::RSandripGetCertCodeReq_t &req);
    static std::string make_path_query_fragment(const slothjson::RSandripGetVersionReq_t &req);
    static std::string make_path_query_fragment(const slothjson::RSandripJoinMeetingReq_t &req);
    // "type" always empty.
    static std::string make_path_query_fragment(const slothjson::RRtcClientCheckConfigReq_t &req);
    static std::string make_path_query_fragment_json(const slothjson::RDictionaryGetRequest_t &req);
    static std::string
    make_path_query_fragment_json(const slothjson::RSandripGetPasswordCheckConfigReq_t &req);
    static std::string
    make_path_query_fragment_json(const slothjson::RSandripGetSystemConfigReq_t &req);
    // A JSON document with its members sorted by key and no token.
    static QByteArray make_path_query_fragment_json(const slothjson::RDictionaryRequest_t &req);
    static std::string make_path_query_fragment_json(const slothjson::RSandripLoginReq_t &req);
    static std::string make_path_query_fragment_json_sms(const slothjson::RSandripLoginReq_t &req);
    static std::string make_path_query_fragment_json(const slothjson::RSandripADLoginReq_t &req);
    static std::string make_path_query_fragment_json(const slothjson::RMeetListRequest_t &req,
                                                     int pageSize, int currentPage);
    static std::string
    make_path_query_fragment_json(const slothjson::RModeMettingListRequest_t &req);
    static std::string
    make_path_query_fragment_json(const slothjson::ROperatorMettingListRequest_t &req);
    static std::string
    make_path_query_fragment_json(const slothjson::RSandripInviteOnLineReq_t &req);
    static std::string make_path_query_fragment_json(const slothjson::RSandripInviteReq_t &req);
    static std::string
    make_path_query_fragment_json(const slothjson::RSandripMeetinghasPwsReq_t &req);
    static std::string
    make_path_query_fragment_json(const slothjson::RRtcUpdateConferenceInfoReq_t &req);
    static std::string make_path_query_fragment_json(const slothjson::RMessageIntString_t &req,
                                                     const slothjson::RRestfulRequestHead_t &head);
    static std::string
    make_path_query_fragment_json(const slothjson::RRecordPermissionOption_t &req,
                                  const slothjson::RRestfulRequestHead_t &head);
    // The shared-recordings page (and the own list from its second page on).
    static std::string make_path_query_fragment_json_shared(const slothjson::RRecordRequest_t &req);
    // The own list's first page.
    static std::string make_path_query_fragment_json(const slothjson::RRecordRequest_t &req);

    // The schedule's message types from its three flags: "1", ",2", ",3"
    // appended as each flag is set.
    static std::string scheduleMessageTypes(int note, int emile, int oa);
    // A query-form body with the key `from` renamed `to` (values are encoded,
    // so a key is found only where a pair begins).
    static std::string renameKey(const std::string &form, const std::string &from,
                                 const std::string &to);
};
