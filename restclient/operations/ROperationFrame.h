#pragma once

#include "restclient/operations/RRestExchange.h"
#include "restclient/responses/JsonReaders.h"

#include "messages/RResult_t.h"
#include "messages/RSandripResult_t.h"

#include <exception>
#include <string>

// The frame every REST operation runs: post, success test, parse on success
// only, and every failure reported in the status record. Internal to the
// library.
namespace OperationFrame {

enum class OnException {
    ErrorResult, // the status gets "808" with the exception's message
    Drop,        // the status keeps what the transport wrote
};

inline void setErrorResult(slothjson::RSandripResult_t &status, const std::string &message)
{
    status.code = RRestExchange::failureCode();
    status.errorCode = 0;
    status.isSuccess = false;
    status.des = message;
}

// The reply parser has usually just read the answer: its verdict is reused.
inline bool isJsonObjectText(const std::string &answer)
{
    return is_json_object_text(answer);
}

// A caller's status record after a failed exchange: never an earlier success
// left standing. The error is the transport's code (404, 808, 408 for a
// time-out), or 808 for an answer that could not be read.
inline void markFailed(slothjson::RResult_t &result, const slothjson::RSandripResult_t &status)
{
    result.isok = false;
    const int code = RRestExchange::codeValue(status.code);
    result.error.cur_error = (code == 0 || code == 200) ? 808 : code;
}

// Posts with `post` (a callable taking the status and returning the answer)
// and, when the status code reads as 200, calls `parse(answer)`; an answer
// that is not a JSON object then leaves the status failed with "808". Returns
// true when the exchange succeeded and the parser ran to its end.
template <typename Post, typename Parse>
bool run(slothjson::RSandripResult_t &status, Post &&post, Parse &&parse,
         OnException mode = OnException::ErrorResult)
{
    try {
        const std::string answer = post(status);
        if (RRestExchange::codeValue(status.code) != 200)
            return false;
        parse(answer);
        // Some replies carry no code of their own, so the transport's "200"
        // would stand for an answer nobody could read.
        if (!isJsonObjectText(answer)) {
            setErrorResult(status, "unreadable answer");
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        if (mode == OnException::ErrorResult)
            setErrorResult(status, e.what());
    } catch (...) {
        // Nothing crosses the library boundary, whatever was thrown.
        if (mode == OnException::ErrorResult)
            setErrorResult(status, "Unknown exception");
    }
    return false;
}

} // namespace OperationFrame
