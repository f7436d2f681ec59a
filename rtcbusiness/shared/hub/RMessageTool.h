#pragma once

// Builders of message headers, messages and responses that every handler of
// the message bus shares, the result-code texts and the message-id counter.

#include "messages/RMessageHeader_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RMessage_t.h"
#include "rtcshared_export.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace Zq {
namespace RMessage {

// Schema values of a message header: below 1 the router rules, 1 or more the
// message bus.
enum eMessageSchema {
    eSchemaV1 = 0,
    eSchemaV2 = 1,
};

enum eMessageAction {
    eActionGet = 0,
    eActionUpdate = 1,
    eActionRemove = 2,
};

// Result codes; 101 is the one that makes a caller try the next handler.
enum eResultCode : unsigned {
    eNoError = 100,
    eUnableProcess = 101,
    eUnknow = 102,
    eNonSupport = 103,
    eParamError = 104,
    eEnterConf = 105,
    eRtcEngine = 106,
    eRazUvoda = 107,
    eLeaveConf = 108,
    eConferenc = 109,
    eMaxCount = 110,
    eFix = 111,
    eLock = 112,
};

class RTCSHARED_EXPORT RMessageTool
{
public:
    // Factor of the composite error codes of error responses.
    static constexpr unsigned kErrorLevelFactor = 1000000;
    // The largest id handed out; the next one is 1 again.
    static constexpr std::uint64_t kMaxMessageId = 2147483647;
    // The deepest nesting that JSON from outside the library may have.
    static constexpr int kMaxJsonDepth = 16;

    // Parses outside JSON without recursion, so no nesting can exhaust the
    // stack; false when the text does not parse or nests deeper than
    // kMaxJsonDepth.
    static bool parse_bounded_json(const std::string &text, rapidjson::Document &doc);
    // The nesting depth of a value: 1 for a scalar or an empty container.
    static int json_depth(const rapidjson::Value &root);
    // Request data as a reply may echo it: the passwords, tokens and keys it
    // carried are masked.
    static std::string without_secrets(const std::string &data);
    // The message comes from the user: the desktop or the pad client.
    static bool from_user(const slothjson::RMessage_t &msg);
    // The user's own choices: the user's clients or the meeting window
    // ("davevo") send them, nobody else.
    static bool from_user_or_window(const slothjson::RMessage_t &msg);

    // The text of a result code 100 to 112; an empty text for any other code.
    static std::string code_text(unsigned code);
    // The text of an error detail 0 to 6; an empty text for any other detail.
    static std::string detail_text(int detail);

    // 1, 2, ... kMaxMessageId, then 1 again; distinct across threads until it wraps.
    static std::uint64_t next_msg_id();
    // The id that follows `current`.
    static std::uint64_t following_msg_id(std::uint64_t current);

    static slothjson::RMessageHeader_t make_msg_header(const char *sign, const char *endpoint,
                                                       const char *to, const char *from, int schema,
                                                       int action);
    // The same written over `h`, a header fresh from its constructor (a
    // message's own, without one made apart and moved in): a new id, the
    // texts, no traces.
    static void fill_msg_header(slothjson::RMessageHeader_t &h, const char *sign,
                                const char *endpoint, const char *to, const char *from, int schema,
                                int action);
    static slothjson::RMessageHeader_t make_client_msg_header(const std::string &endpoint,
                                                              int action);
    static slothjson::RMessageHeader_t make_conference_msg_header(const std::string &endpoint,
                                                                  const std::string &from);
    static slothjson::RMessageHeader_t make_terminals_msg_header(const std::string &endpoint,
                                                                 const std::string &from);
    static slothjson::RMessageHeader_t make_davevo_msg_header(const std::string &endpoint,
                                                              int action, int schema);
    static slothjson::RMessageHeader_t make_davevo_client_msg_header(const std::string &endpoint,
                                                                     int action);
    // The same with a header and text the caller hands over, moved in.
    static slothjson::RMessage_t make_msg(slothjson::RMessageHeader_t &&header, std::string &&data);
    static slothjson::RMessage_t make_msg(const slothjson::RMessageHeader_t &header,
                                          const std::string &data);
    static slothjson::RMessage_t make_sdkcallback_msg(const std::string &endpoint, int action,
                                                      const std::string &data);
    // A copy with to and from exchanged.
    static slothjson::RMessageHeader_t
    make_reply_header(const slothjson::RMessageHeader_t &request);

    static slothjson::RMessageResponse_t
    make_result_response(const slothjson::RMessage_t &request,
                         const slothjson::RMessageResult_t &result, const std::string &data);
    static slothjson::RMessageResponse_t make_code_response(const slothjson::RMessage_t &request,
                                                            unsigned code, const std::string &data);
    static slothjson::RMessageResponse_t
    make_msg_response(const slothjson::RMessageHeader_t &header, unsigned code,
                      const std::string &des, const std::string &data);
    // Code level x 1000000 + detail + 1, text "<level text>[<detail><detail text>]".
    static slothjson::RMessageResponse_t make_error_response(const slothjson::RMessage_t &request,
                                                             unsigned level, int detail,
                                                             const std::string &detailText,
                                                             const std::string &data);

    static slothjson::RMessageResponse_t noerror_result(const slothjson::RMessage_t &request);
    static slothjson::RMessageResponse_t nonsupport_result(const slothjson::RMessage_t &request);
    static slothjson::RMessageResponse_t paramerror_result(const slothjson::RMessage_t &request);
    static slothjson::RMessageResponse_t
    invalid_terminal_result(const slothjson::RMessage_t &request);
    static slothjson::RMessageResponse_t notmaster_result(const slothjson::RMessage_t &request);
};

} // namespace RMessage
} // namespace Zq
