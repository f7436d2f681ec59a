/*
 * Builds the headers, messages and responses that travel over the bus, and holds a few checks on
 * incoming ones. The header makers all end in fill_msg_header, which draws a fresh id from one
 * process-wide counter. Responses to a request go through make_result_response, which turns the
 * request's header round and so keeps its id. Result codes are either plain ones with a text from
 * a table, or composites of a level and a detail. The id counter is the only state that changes,
 * and it is atomic.
 */
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include "platform/corelib/RSecretMask.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <atomic>

namespace Zq {
namespace RMessage {

namespace {

// The position is the meaning: entry i is the text of code 100 + i, so 100 is "noerror", 104
// "paramerror" and 112 "lock". Inserting an entry in the middle would shift every later code.
const char *const kCodeTexts[] = {
    "noerror",  "unableprocess", "unknow",    "nonsupport", "paramerror", "enterconf", "rtcengine",
    "razuvoda", "leaveconf",     "conferenc", "maxcount",   "fix",        "lock"};
constexpr unsigned kFirstCode = 100;
constexpr unsigned kCodeCount = sizeof(kCodeTexts) / sizeof(kCodeTexts[0]);

// Indexed directly by the detail number; the fixed results below rely on 4 and 5.
const char *const kDetailTexts[] = {
    "unknow",    "notinmeeting", "modemgr_toset", "modemgr_notmaster",
    "ter_id<=0", "notmaster",    "camera_removed"};
constexpr int kDetailCount = sizeof(kDetailTexts) / sizeof(kDetailTexts[0]);

std::atomic<std::uint64_t> g_msgId{0};

} // namespace

std::string RMessageTool::code_text(unsigned code)
{
    // Codes outside the table do reach here (0, 200, composite codes).
    if (code < kFirstCode || code - kFirstCode >= kCodeCount)
        return std::string();
    return kCodeTexts[code - kFirstCode];
}

std::string RMessageTool::detail_text(int detail)
{
    // A number outside the table gives an empty text rather than an error.
    if (detail < 0 || detail >= kDetailCount)
        return std::string();
    return kDetailTexts[detail];
}

std::uint64_t RMessageTool::next_msg_id()
{
    // Relaxed order is enough, since only the counter itself must be consistent and no other data
    // is published through it.
    std::uint64_t current = g_msgId.load(std::memory_order_relaxed);
    std::uint64_t next = 0;
    do {
        // When another thread gets in first, the exchange fails and reloads `current`, so the next
        // id is worked out again and no two threads take the same step. The counter starts at 0,
        // so the first id is 1.
        next = following_msg_id(current);
    } while (!g_msgId.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return next;
}

std::uint64_t RMessageTool::following_msg_id(std::uint64_t current)
{
    // After kMaxMessageId the ids start over at 1, so 0 is never given out; a value above the
    // limit also leads back to 1.
    return current >= kMaxMessageId ? 1 : current + 1;
}

slothjson::RMessageHeader_t RMessageTool::make_msg_header(const char *sign, const char *endpoint,
                                                          const char *to, const char *from,
                                                          int schema, int action)
{
    slothjson::RMessageHeader_t h;
    fill_msg_header(h, sign, endpoint, to, from, schema, action);
    return h;
}

void RMessageTool::fill_msg_header(slothjson::RMessageHeader_t &h, const char *sign,
                                   const char *endpoint, const char *to, const char *from,
                                   int schema, int action)
{
    // Every call uses up an id, even when it refills an existing header.
    h.id = next_msg_id();
    // A std::string must not be built from a null pointer, so null becomes empty text here and in
    // the three fields below.
    h.sign = sign ? sign : "";
    h.endpoint = endpoint ? endpoint : "";
    h.to = to ? to : "";
    h.from = from ? from : "";
    // The header may be a reused one, whose old traces must not carry over.
    h.traces.clear();
    h.schema = schema;
    h.action = action;
}

slothjson::RMessageHeader_t RMessageTool::make_client_msg_header(const std::string &endpoint,
                                                                 int action)
{
    return make_msg_header("conference", endpoint.c_str(), "razuvoda", "client", eSchemaV1, action);
}

slothjson::RMessageHeader_t RMessageTool::make_conference_msg_header(const std::string &endpoint,
                                                                     const std::string &from)
{
    return make_msg_header("conference", endpoint.c_str(), "razuvoda", from.c_str(), eSchemaV1,
                           eActionUpdate);
}

slothjson::RMessageHeader_t RMessageTool::make_terminals_msg_header(const std::string &endpoint,
                                                                    const std::string &from)
{
    return make_msg_header("terminals", endpoint.c_str(), "razuvoda", from.c_str(), eSchemaV1,
                           eActionUpdate);
}

slothjson::RMessageHeader_t RMessageTool::make_davevo_msg_header(const std::string &endpoint,
                                                                 int action, int schema)
{
    return make_msg_header("davevo", endpoint.c_str(), "razuvoda", "davevo", schema, action);
}

slothjson::RMessageHeader_t RMessageTool::make_davevo_client_msg_header(const std::string &endpoint,
                                                                        int action)
{
    // Addressed to "client" rather than "razuvoda", the reverse of what make_client_msg_header
    // sends out.
    return make_msg_header("conference", endpoint.c_str(), "client", "davevo", eSchemaV1, action);
}

slothjson::RMessage_t RMessageTool::make_msg(const slothjson::RMessageHeader_t &header,
                                             const std::string &data)
{
    slothjson::RMessage_t m;
    m.header = header;
    m.data = data;
    return m;
}

slothjson::RMessage_t RMessageTool::make_msg(slothjson::RMessageHeader_t &&header,
                                             std::string &&data)
{
    // Takes the contents of both arguments without copying, so the caller should not rely on their
    // values afterwards.
    slothjson::RMessage_t m;
    m.header = std::move(header);
    m.data = std::move(data);
    return m;
}

slothjson::RMessage_t RMessageTool::make_sdkcallback_msg(const std::string &endpoint, int action,
                                                         const std::string &data)
{
    return make_msg(make_msg_header("sdkcallback", endpoint.c_str(), "razuvoda", "rtcengine",
                                    eSchemaV1, action),
                    data);
}

slothjson::RMessageHeader_t
RMessageTool::make_reply_header(const slothjson::RMessageHeader_t &request)
{
    // Starts from a full copy, so id, sign, endpoint, schema and action stay those of the request
    // and the sender can pair the reply with it. Reading both names from `request` makes the swap
    // work without a temporary.
    slothjson::RMessageHeader_t h = request;
    h.to = request.from;
    h.from = request.to;
    return h;
}

slothjson::RMessageResponse_t
RMessageTool::make_result_response(const slothjson::RMessage_t &request,
                                   const slothjson::RMessageResult_t &result,
                                   const std::string &data)
{
    slothjson::RMessageResponse_t r;
    r.header = make_reply_header(request.header);
    r.result = result;
    r.data = data;
    return r;
}

slothjson::RMessageResponse_t RMessageTool::make_code_response(const slothjson::RMessage_t &request,
                                                               unsigned code,
                                                               const std::string &data)
{
    slothjson::RMessageResult_t result;
    result.code = code;
    // A code outside the table still goes out, only with an empty description.
    result.des = code_text(code);
    return make_result_response(request, result, data);
}

slothjson::RMessageResponse_t
RMessageTool::make_msg_response(const slothjson::RMessageHeader_t &header, unsigned code,
                                const std::string &des, const std::string &data)
{
    // Takes the header as it stands: unlike the request-based makers, it does not swap sender and
    // receiver.
    slothjson::RMessageResponse_t r;
    r.header = header;
    r.result.code = code;
    r.result.des = des;
    r.data = data;
    return r;
}

slothjson::RMessageResponse_t
RMessageTool::make_error_response(const slothjson::RMessage_t &request, unsigned level, int detail,
                                  const std::string &detailText, const std::string &data)
{
    // Unsigned arithmetic: the levels in use (104, 106, 107) stay well inside 32 bits.
    slothjson::RMessageResult_t result;
    // The added 1 keeps detail 0 distinct from the bare product of level and factor; detail 5 adds
    // 6.
    result.code = level * kErrorLevelFactor + static_cast<unsigned>(detail) + 1u;
    // The description holds both the number and its text: level 107 with detail 5 and "notmaster"
    // gives "razuvoda[5notmaster]".
    result.des = code_text(level) + "[" + std::to_string(detail) + detailText + "]";
    return make_result_response(request, result, data);
}

slothjson::RMessageResponse_t RMessageTool::noerror_result(const slothjson::RMessage_t &request)
{
    // Sends the request's own data back, as paramerror_result does, while nonsupport_result
    // returns none.
    return make_code_response(request, eNoError, request.data);
}

slothjson::RMessageResponse_t RMessageTool::nonsupport_result(const slothjson::RMessage_t &request)
{
    return make_code_response(request, eNonSupport, std::string());
}

slothjson::RMessageResponse_t RMessageTool::paramerror_result(const slothjson::RMessage_t &request)
{
    return make_code_response(request, eParamError, request.data);
}

slothjson::RMessageResponse_t
RMessageTool::invalid_terminal_result(const slothjson::RMessage_t &request)
{
    // The number and the text must name the same entry; 4 is "ter_id<=0".
    return make_error_response(request, eRazUvoda, 4, detail_text(4), std::string());
}

slothjson::RMessageResponse_t RMessageTool::notmaster_result(const slothjson::RMessage_t &request)
{
    return make_error_response(request, eRazUvoda, 5, detail_text(5), std::string());
}

bool RMessageTool::parse_bounded_json(const std::string &text, rapidjson::Document &doc)
{
    // The iterative parser keeps its state on the heap, so deeply nested text cannot exhaust the
    // call stack before the depth is checked.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    // The depth is measured only after a successful parse. A false result may still leave a full
    // document in `doc`, so callers must go by the return value.
    return !doc.HasParseError() && json_depth(doc) <= kMaxJsonDepth;
}

int RMessageTool::json_depth(const rapidjson::Value &root)
{
    int deepest = 0;
    // An explicit stack instead of recursion, for the same reason as the iterative parse. The root
    // counts as level 1: a plain number gives 1, and {"a":[5]} gives 3.
    std::vector<std::pair<const rapidjson::Value *, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        // Copies the entry, because the pop and the additions below would invalidate a reference
        // into the vector.
        auto [v, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        if (v->IsObject())
            for (auto it = v->MemberBegin(); it != v->MemberEnd(); ++it)
                stack.emplace_back(&it->value, depth + 1);
        else if (v->IsArray())
            for (auto it = v->Begin(); it != v->End(); ++it)
                stack.emplace_back(&*it, depth + 1);
    }
    return deepest;
}

bool RMessageTool::from_user(const slothjson::RMessage_t &msg)
{
    // Whole-text comparison: any other sender that merely begins with "client" is not counted.
    return msg.header.from == "client" || msg.header.from == "client:pad";
}

bool RMessageTool::from_user_or_window(const slothjson::RMessage_t &msg)
{
    return from_user(msg) || msg.header.from == "davevo";
}

std::string RMessageTool::without_secrets(const std::string &data)
{
    // Empty data is returned as it is, without going through the JSON masking.
    return data.empty() ? data : Zq::RSecretMask::maskJson(data);
}

} // namespace RMessage
} // namespace Zq
