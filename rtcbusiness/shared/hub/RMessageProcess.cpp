/*
 * Answers a message by trying this process first and then those chained to it, depth first, until
 * a response carries a code other than 101. A message passes the endpoint check in handle_msg, and
 * handle_msg_by_router then picks get, update or remove. Subclasses override those three; the
 * defaults answer 101, which keeps the search going. Code 101 therefore means "try the next one",
 * and a handler that accepted a message but failed needs a different code.
 */
#include "rtcbusiness/shared/hub/RMessageProcess.h"

#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <algorithm>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace Zq {
namespace RMessage {

RMessageProcess::RMessageProcess() = default;

RMessageProcess::~RMessageProcess()
{
    // Each child deletes its own children in turn, so a handler must come from new and belong to
    // one parent only.
    for (RMessageProcess *h : m_handlers)
        delete h;
    m_handlers.clear();
}

slothjson::RMessageResponse_t RMessageProcess::process(slothjson::RMessage_t *msg)
{
    // This default response has code 0, not 101, so a parent process would take it as an answer
    // and stop searching.
    if (!msg || msg->header.endpoint.empty())
        return slothjson::RMessageResponse_t();
    slothjson::RMessageResponse_t response = handle_msg(msg);
    if (be_able_to_process(response))
        return response;
    for (RMessageProcess *h : m_handlers) {
        // Calls process, not handle_msg, so a child's own chain is searched before the next
        // sibling. If nobody answers, the last 101 response is returned.
        response = h->process(msg);
        if (be_able_to_process(response))
            break;
    }
    return response;
}

void RMessageProcess::init_endpoints() {}

slothjson::RMessageResponse_t RMessageProcess::get(slothjson::RMessage_t *msg)
{
    return be_unable_to_process_result(msg ? *msg : slothjson::RMessage_t());
}

slothjson::RMessageResponse_t RMessageProcess::update(slothjson::RMessage_t *msg)
{
    return be_unable_to_process_result(msg ? *msg : slothjson::RMessage_t());
}

slothjson::RMessageResponse_t RMessageProcess::remove(slothjson::RMessage_t *msg)
{
    return be_unable_to_process_result(msg ? *msg : slothjson::RMessage_t());
}

slothjson::RMessageResponse_t RMessageProcess::handle_msg(slothjson::RMessage_t *msg)
{
    if (!msg || !can_process(msg->header.endpoint))
        return be_unable_to_process_result(msg ? *msg : slothjson::RMessage_t());
    return handle_msg_by_router(msg);
}

// Does not look at the endpoint list, so the caller must already have matched the endpoint.
slothjson::RMessageResponse_t RMessageProcess::handle_msg_by_router(slothjson::RMessage_t *msg)
{
    if (!msg)
        return be_unable_to_process_result(slothjson::RMessage_t());
    switch (msg->header.action) {
    case eActionGet:
        return get(msg);
    case eActionUpdate:
        return update(msg);
    case eActionRemove:
        return remove(msg);
    default:
        return be_unable_to_process_result(*msg);
    }
}

bool RMessageProcess::can_process(const std::string &endpoint) const
{
    // Compares whole texts, so a topic below a listed endpoint needs an entry of its own.
    return std::find(m_endpoints.begin(), m_endpoints.end(), endpoint) != m_endpoints.end();
}

void RMessageProcess::add_can_process_endpoint(const std::string &endpoint)
{
    m_endpoints.push_back(endpoint);
}

void RMessageProcess::set_can_process_endpoints(const std::list<std::string> &endpoints)
{
    // Replaces the list, including endpoints added one by one before.
    m_endpoints = endpoints;
}

void RMessageProcess::addProcessHandler(RMessageProcess *handler)
{
    // A process listed under itself would recurse without end in process and be deleted twice.
    if (!handler || handler == this)
        return;
    // A second entry for the same pointer would make the destructor delete it twice.
    if (std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end())
        return;
    m_handlers.push_back(handler);
}

void RMessageProcess::removeProcessHandler(RMessageProcess *handler)
{
    if (!handler)
        return;
    // The change in size tells whether the pointer was listed. One that was not is not owned here
    // and is left alone.
    const auto before = m_handlers.size();
    m_handlers.remove(handler);
    if (m_handlers.size() != before)
        delete handler;
}

slothjson::RMessageResponse_t RMessageProcess::success_result(const slothjson::RMessage_t &request,
                                                              const std::string &data)
{
    // Because empty data falls back to the request's, a handler cannot use this to send an empty
    // answer to a request that carries data.
    return RMessageTool::make_code_response(request, eNoError, data.empty() ? request.data : data);
}

void RMessageProcess::success_result(slothjson::RMessageResponse_t &response,
                                     const slothjson::RMessage_t &request, const std::string &data)
{
    response = success_result(request, data);
}

slothjson::RMessageResponse_t
RMessageProcess::be_unable_to_process_result(const slothjson::RMessage_t &request)
{
    return RMessageTool::make_code_response(request, eUnableProcess, std::string());
}

void RMessageProcess::be_unable_to_process_result(slothjson::RMessageResponse_t &response,
                                                  const slothjson::RMessage_t &request)
{
    response = be_unable_to_process_result(request);
}

bool RMessageProcess::be_able_to_process(const slothjson::RMessageResponse_t &response)
{
    return response.result.code != eUnableProcess;
}

bool RMessageProcess::isequal_endpoint(const std::string &a, const std::string &b)
{
    return a == b;
}

std::string RMessageProcess::error_result(std::uint64_t code, const std::string &des)
{
    // The writer escapes quotes and control characters in the description, and the explicit length
    // keeps embedded null characters.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("code");
    writer.Uint64(code);
    writer.Key("des");
    writer.String(des.data(), static_cast<rapidjson::SizeType>(des.size()));
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string RMessageProcess::error_result(unsigned level, int detail, const std::string &des)
{
    return error_result(error_code(level, detail), des);
}

std::string RMessageProcess::error_levelone_result(unsigned code)
{
    return error_result(static_cast<std::uint64_t>(code), RMessageTool::code_text(code));
}

std::uint64_t RMessageProcess::error_code(unsigned level, int detail)
{
    // The 64-bit factor widens the product before it can overflow; in 32 bits it would from level
    // 43 on. Level 2 with detail 5 gives 200000006, and detail -1 gives exactly 200000000.
    return static_cast<std::uint64_t>(level) * 100000000ull + static_cast<std::int64_t>(detail) + 1;
}

std::vector<std::string> RMessageProcess::parse_get_fields(const std::string &text)
{
    std::vector<std::string> fields;
    // Without this check an empty text would yield one empty name instead of no names.
    if (text.empty())
        return fields;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = text.find(',', start);
        if (comma == std::string::npos) {
            // Also runs after a trailing comma, where it adds an empty name: "a,,b" gives "a", "",
            // "b", and "a," gives "a", "". Spaces are not trimmed.
            fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

} // namespace RMessage
} // namespace Zq
