#pragma once

#include "restclient/operations/ROperationFrame.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/ZQSandripParmMake.h"

#include "messages/RResult_t.h"
#include "messages/RSandripResult_t.h"

#include <QByteArray>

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

} // namespace OperationSteps
