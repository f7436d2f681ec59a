#pragma once

#include "restclient/operations/ROperationFrame.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRazUvodaRestfulMgrV6.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/ZQSandripParmMake.h"
#include "restclient/operations/ZQSandripParmMakeV6.h"
#include "restclient/responses/ResponseParsers.h"

#include "messages/RMessageResult_t.h"

#include "messages/RResult_t.h"
#include "messages/RSandripResult_t.h"

#include <QByteArray>

#include <charconv>
#include <string>

// Steps the V2/V3 operations share beyond the frame. Internal to the library.
namespace OperationSteps {

// The form transport to the process-wide service address.
inline auto formPost(const std::string &path, const std::string &body)
{
    return [path, body](slothjson::RSandripResult_t &status) {
        return ZQSandripParmMake::postRestful(RRazUvodaRestfulMgr::restfulDomain(), path, body,
                                              status);
    };
}

// The JSON transport to the process-wide service address.
inline auto jsonPost(const std::string &path, const std::string &json)
{
    return [path, json](slothjson::RSandripResult_t &status) {
        return ZQSandripParmMake::post(RRazUvodaRestfulMgr::restfulDomain(), path, std::string(),
                                       status, QByteArray::fromStdString(json));
    };
}

// The caller's status after an operation whose exchange or reading failed.
inline void settle(bool ok, const std::string &answer, slothjson::RResult_t &result,
                   const slothjson::RSandripResult_t &status)
{
    if (!ok) {
        OperationFrame::markFailed(result, status);
        return;
    }
    if (!OperationFrame::isJsonObjectText(answer)) {
        slothjson::RSandripResult_t unreadable;
        unreadable.code = RRestExchange::failureCode();
        OperationFrame::markFailed(result, unreadable);
    }
}

// The caller's status after an answer whose reading stopped part-way.
inline void markUnreadable(slothjson::RResult_t &result)
{
    slothjson::RSandripResult_t unreadable;
    unreadable.code = RRestExchange::failureCode();
    OperationFrame::markFailed(result, unreadable);
}

// The V6 transports, with the caller's token as the Authorization header (an
// empty token sends none).
inline auto formPostV6(const std::string &path, const std::string &body, const std::string &token)
{
    return [path, body, token](slothjson::RSandripResult_t &status) {
        return ZQSandripParmMakeV6::postRestful(RRazUvodaRestfulMgrV6::restfulDomain(), path, body,
                                                status, token);
    };
}

inline auto jsonPostV6(const std::string &path, const QByteArray &json, const std::string &token)
{
    return [path, json, token](slothjson::RSandripResult_t &status) {
        return ZQSandripParmMakeV6::post(RRazUvodaRestfulMgrV6::restfulDomain(), path,
                                         std::string(), status, json, token);
    };
}

inline auto jsonPostV6(const std::string &path, const std::string &json, const std::string &token)
{
    return jsonPostV6(path, QByteArray::fromStdString(json), token);
}

// ---- the forms an operation takes, for any transport ----

// The response's own result is the status.
template <typename Rsp, typename Post, typename Parse>
Rsp resultMember(Post &&post, Parse &&parse,
                 OperationFrame::OnException mode = OperationFrame::OnException::ErrorResult)
{
    Rsp rsp;
    OperationFrame::run(
        rsp.result, post, [&](const std::string &answer) { parse(answer, rsp); }, mode);
    return rsp;
}

// The status is the operation's own; a failure shows as a response with
// its defaults.
template <typename Rsp, typename Post, typename Parse> Rsp privateStatus(Post &&post, Parse &&parse)
{
    Rsp rsp;
    slothjson::RSandripResult_t status;
    OperationFrame::run(status, post, [&](const std::string &answer) { parse(answer, rsp); });
    return rsp;
}

// The parser fills the record and the caller's status; a failed exchange
// gives a new record and a failed status.
template <typename Rsp, typename Post, typename Parse>
Rsp responseAndStatus(Post &&post, slothjson::RResult_t &result, Parse &&parse)
{
    Rsp rsp;
    slothjson::RSandripResult_t status;
    std::string answer;
    const bool ok = OperationFrame::run(status, post, [&](const std::string &text) {
        answer = text;
        parse(text, rsp, result);
    });
    if (!ok)
        rsp = Rsp();
    settle(ok, answer, result, status);
    return rsp;
}

enum class Decode { StatusOfAnswer, None };

// A status code read whole: a code with anything after its digits, or past
// the range, is 0 (no success), never the number it starts with ("200x" is
// not 200).
inline unsigned wholeCode(const std::string &code)
{
    unsigned value = 0;
    const char *end = code.data() + code.size();
    const auto read = std::from_chars(code.data(), end, value);
    return read.ec == std::errc() && read.ptr == end ? value : 0;
}

// The caller gets the answer text whatever the status, and the outcome; a
// readable refusal of the service (a code other than "100" or "200")
// replaces the transport's outcome where the operation decodes it.
template <typename Post>
void rawAnswer(Post &&post, std::string &answer, slothjson::RMessageResult_t &outcome,
               Decode decode)
{
    slothjson::RSandripResult_t status;
    try {
        answer = post(status);
    } catch (const std::exception &e) {
        OperationFrame::setErrorResult(status, e.what());
    } catch (...) {
        OperationFrame::setErrorResult(status, "Unknown exception");
    }
    if (decode == Decode::StatusOfAnswer && status.code == RRestExchange::okCode()) {
        slothjson::RSandripResult_t own;
        if (slothjson::load_from_string(answer, own) && own.code != "100" && own.code != "200")
            status = own;
    }
    outcome.code = wholeCode(status.code);
    outcome.des = status.des;
}

// The parser fills the response and the caller's status and says whether it
// read the answer to its end.
template <typename Rsp, typename Post, typename Parse>
Rsp recordCall(Post &&post, slothjson::RResult_t &result, Parse &&parse)
{
    Rsp rsp;
    slothjson::RSandripResult_t status;
    std::string answer;
    bool complete = true;
    const bool ok = OperationFrame::run(status, post, [&](const std::string &text) {
        answer = text;
        complete = parse(text, rsp, result);
    });
    if (!ok)
        rsp = Rsp();
    settle(ok, answer, result, status);
    if (ok && !complete)
        markUnreadable(result);
    return rsp;
}

// The response is filled from the answer alone; the transport's outcome
// never reaches it.
template <typename Rsp, typename Post, typename Parse> Rsp answerOnly(Post &&post, Parse &&parse)
{
    Rsp rsp;
    try {
        slothjson::RSandripResult_t status;
        const std::string answer = post(status);
        if (RRestExchange::codeValue(status.code) == 200)
            parse(answer, rsp);
        else
            rsp = Rsp();
    } catch (...) {
        rsp.result.isSuccess = false;
    }
    return rsp;
}

// The answer's verdict, or failed with the transport's code.
template <typename Post> slothjson::RResult_t verdictOnly(Post &&post)
{
    slothjson::RResult_t own;
    slothjson::RSandripResult_t status;
    std::string answer;
    const bool ok = OperationFrame::run(status, post, [&](const std::string &text) {
        answer = text;
        parse_response_json2rmessage(text, own);
    });
    settle(ok, answer, own, status);
    return own;
}

// The transport's outcome lands in the response's result; the answer's
// verdict goes to a status of the operation's own, and the caller's status
// hears only of a failed exchange or an unreadable answer.
template <typename Rsp, typename Post, typename Parse>
Rsp dictionaryCall(Post &&post, slothjson::RResult_t &result, Parse &&parse)
{
    Rsp rsp;
    slothjson::RResult_t own;
    const bool ok = OperationFrame::run(
        rsp.result, post, [&](const std::string &text) { parse(text, rsp, own); },
        OperationFrame::OnException::Drop);
    if (!ok)
        OperationFrame::markFailed(result, rsp.result);
    return rsp;
}

} // namespace OperationSteps
