// The recording, live and audience operations of the V2/V3 API.
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include "platform/corelib/RStringIpVerify.h"
#include "restclient/operations/ROperationFrame.h"
#include "restclient/operations/ROperationSteps.h"
#include "restclient/operations/RRestExchange.h"
#include "restclient/operations/RestfulPaths.h"
#include "restclient/responses/ResponseParsers.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringIpVerify.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RAskForPresidiumReq_t.h"
#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAudientListReq_t.h"
#include "messages/RCancelForPresidiumReq_t.h"
#include "messages/RCreateRecorderRequest_t.h"
#include "messages/RDeletedRecordInfoRequest_t.h"
#include "messages/RDownloadRecordRequest_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RRecordPermissionOption_t.h"
#include "messages/RRecordPlayUrlRequest_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "messages/RSandripGetLiveUrlRsp_t.h"
#include "messages/RSetAskForPresidiumStatusReq_t.h"

#include <cstdint>

using OperationSteps::formPost;
using OperationSteps::jsonPost;
using OperationSteps::markUnreadable;
using OperationSteps::settle;
using slothjson::RResult_t;
using slothjson::RSandripResult_t;

namespace {

// The shared recordings come 100 to a page.
constexpr int kSharePageSize = 100;

std::int64_t remainingOf(const slothjson::RRecords_Response_t &page)
{
    return static_cast<std::int64_t>(page.data.total) -
           static_cast<std::int64_t>(page.data.pageSize) * page.data.pageCurrent;
}

} // namespace

// ---- lives ----

slothjson::RRtcLiveUrl_t
RRazUvodaRestfulMgr::getLiveUrl(const slothjson::RSandripGetLiveUrlRsp_t &req)
{
    const std::string path = RestfulPaths::V3::liveStreamAddr();
    slothjson::RRtcLiveUrl_t rsp;
    RSandripResult_t status;
    const bool ok = OperationFrame::run(
        status, formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [&](const std::string &text) { parse_response_json2rmessage(text, rsp); });
    if (!ok)
        rsp = slothjson::RRtcLiveUrl_t();
    return rsp;
}

slothjson::RLives_Response_t
RRazUvodaRestfulMgr::get_LivesInfoV3(const slothjson::RLivesRequest_t &req, RResult_t &result)
{
    const std::string path = RestfulPaths::V3::liveList();
    slothjson::RLives_Response_t rsp;
    RSandripResult_t status;
    std::string answer;
    bool decoded = false;
    const bool ok = OperationFrame::run(
        status, formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [&](const std::string &text) {
            answer = text;
            decoded = slothjson::load_from_string(text, rsp);
        });
    if (!ok || !decoded) {
        // An answer that is no live list is no success, whatever the
        // record's default verdict says.
        rsp = slothjson::RLives_Response_t();
        if (ok)
            markUnreadable(result);
        else
            OperationFrame::markFailed(result, status);
        return rsp;
    }
    result.isok = rsp.isSuccess;
    return rsp;
}

// ---- recordings ----

slothjson::RRecords_Response_t
RRazUvodaRestfulMgr::get_RecordsInfo(const slothjson::RRecordRequest_t &req, RResult_t &result)
{
    const std::string path = RestfulPaths::V3::recordList();
    return OperationSteps::recordCall<slothjson::RRecords_Response_t>(
        jsonPost(path, ZQSandripParmMake::make_path_query_fragment_json(req)), result,
        [](const std::string &text, slothjson::RRecords_Response_t &rsp, RResult_t &r) {
            return parse_response_json2rmessage(text, rsp, r);
        });
}

slothjson::RRecords_Response_t
RRazUvodaRestfulMgr::get_ShareRecordsInfo(slothjson::RRecordRequest_t &req, RResult_t &result)
{
    const std::string path = RestfulPaths::V3::shareRecordList();
    req.pageCurrent = 1;
    req.pageSize = kSharePageSize;

    // One page into `page`; false when the exchange failed or the answer
    // could not be read to its end (the caller's status then says so).
    RSandripResult_t status;
    auto fetch = [&](slothjson::RRecords_Response_t &page) {
        std::string answer;
        bool complete = true;
        const bool ok = OperationFrame::run(
            status, formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req, 1)),
            [&](const std::string &text) {
                answer = text;
                complete = parse_shared_records_json2rmessage(text, page, result);
            });
        settle(ok, answer, result, status);
        if (ok && !complete)
            markUnreadable(result);
        return ok && complete;
    };

    slothjson::RRecords_Response_t merged;
    if (!fetch(merged)) {
        if (RRestExchange::codeValue(status.code) != 200)
            return slothjson::RRecords_Response_t();
        return merged;
    }
    std::int64_t remaining = remainingOf(merged);
    // The walk ends where the service's own figures say, and in any case at
    // the last page the total allows or at a page that brings nothing, so a
    // service whose paging figures never add up cannot keep it asking.
    while (remaining > 0 &&
           static_cast<std::int64_t>(req.pageCurrent) * kSharePageSize < merged.data.total) {
        ++req.pageCurrent;
        slothjson::RRecords_Response_t page;
        const bool ok = fetch(page);
        merged.data.total = page.data.total;
        merged.data.pageCurrent = req.pageCurrent;
        merged.data.pageSize = req.pageSize;
        merged.dateTime = page.dateTime;
        merged.data.list.insert(merged.data.list.end(), page.data.list.begin(),
                                page.data.list.end());
        if (!ok || page.data.list.empty())
            break;
        remaining = remainingOf(page);
    }
    return merged;
}

slothjson::RDeletedRecords_Response_t
RRazUvodaRestfulMgr::get_DeletedRecordInfo(const slothjson::RDeletedRecordInfoRequest_t &,
                                           RResult_t &)
{
    return slothjson::RDeletedRecords_Response_t();
}

slothjson::RRecordPerminnionMember_t
RRazUvodaRestfulMgr::get_RecordPermissionV3(const slothjson::RMessageIntString_t &req,
                                            const slothjson::RRestfulRequestHead_t &head)
{
    const std::string path = RestfulPaths::V3::recordGetPermission();
    slothjson::RRecordPerminnionMember_t rsp;
    // The status part takes the transport's outcome, then the answer's own.
    OperationFrame::run(rsp.result,
                        jsonPost(path, ZQSandripParmMake::make_path_query_fragment_json(req, head)),
                        [&](const std::string &text) { parse_response_json2rmessage(text, rsp); });
    return rsp;
}

RResult_t
RRazUvodaRestfulMgr::update_RecordPermissionStateV3(slothjson::RRecordPermissionOption_t req,
                                                    const slothjson::RRestfulRequestHead_t &head)
{
    const std::string path = RestfulPaths::V3::recordSetPermission();
    return OperationSteps::verdictOnly(
        jsonPost(path, ZQSandripParmMake::make_path_query_fragment_json(req, head)));
}

slothjson::RRCreateRecorder_Response_t
RRazUvodaRestfulMgr::update_creteRecorder(const slothjson::RCreateRecorderRequest_t &req,
                                          RResult_t &result)
{
    const std::string path = RestfulPaths::V3::recordCreate();
    return OperationSteps::recordCall<slothjson::RRCreateRecorder_Response_t>(
        jsonPost(path, ZQSandripParmMake::make_path_query_fragment_json(req)), result,
        [](const std::string &text, slothjson::RRCreateRecorder_Response_t &rsp, RResult_t &r) {
            parse_response_json2rmessage(text, rsp, r);
            return true;
        });
}

slothjson::RRecordPlayUrl_Response_t
RRazUvodaRestfulMgr::getRecordSign(const slothjson::RRecordPlayUrlRequest_t &req, RResult_t &result)
{
    const std::string path = RestfulPaths::V3::recordSign();
    return OperationSteps::recordCall<slothjson::RRecordPlayUrl_Response_t>(
        jsonPost(path, ZQSandripParmMake::make_path_query_fragment_json(req)), result,
        [](const std::string &text, slothjson::RRecordPlayUrl_Response_t &rsp, RResult_t &r) {
            parse_response_json2rmessage(text, rsp, r);
            rsp.url = RRazUvodaRestfulMgr::restfulDomain();
            return true;
        });
}

slothjson::RSingleValue_string_t
RRazUvodaRestfulMgr::getRecordDownloadUrl(const slothjson::RDownloadRecordRequest_t &req)
{
    rtraceLog(2, "RRazUvodaRestfulMgr::getRecordDownloadUrl:req_t:{0}", req.taskId);
    const std::string path = RestfulPaths::V3::recordDownload();
    slothjson::RSingleValue_string_t address;
    // The service takes the download's credentials only in the query, so the
    // address is a secret of its own: it is returned, never logged.
    address.value = Zq::RStringIpVerify::ipv6StringTransitionForReq(restfulDomain()) + path + "?" +
                    ZQSandripParmMake::make_path_query_fragment(path, req);
    return address;
}

// ---- audience and presidium ----

slothjson::RAudientListRsp_t
RRazUvodaRestfulMgr::get_audientList(const slothjson::RAudientListReq_t &req)
{
    const std::string path = RestfulPaths::V3::audientList();
    return OperationSteps::answerOnly<slothjson::RAudientListRsp_t>(
        formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [](const std::string &text, slothjson::RAudientListRsp_t &rsp) {
            parse_response_json2rmessage(text, rsp);
        });
}

slothjson::RAskForPresidiumRsp_t
RRazUvodaRestfulMgr::get_askForPresidium_restfulRequest(const slothjson::RAskForPresidiumReq_t &req)
{
    const std::string path = RestfulPaths::V3::askForPresidium();
    return OperationSteps::answerOnly<slothjson::RAskForPresidiumRsp_t>(
        formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [](const std::string &text, slothjson::RAskForPresidiumRsp_t &rsp) {
            parse_response_json2rmessage(text, rsp);
        });
}

slothjson::RAskForPresidiumStatusRsp_t RRazUvodaRestfulMgr::get_askForPresidiumStatusRestful(
    const slothjson::RAskForPresidiumStatusReq_t &req)
{
    const std::string path = RestfulPaths::V3::getAskForPresidiumStatus();
    return OperationSteps::answerOnly<slothjson::RAskForPresidiumStatusRsp_t>(
        formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [](const std::string &text, slothjson::RAskForPresidiumStatusRsp_t &rsp) {
            parse_response_json2rmessage(text, rsp);
        });
}

slothjson::RAskForPresidiumStatusRsp_t RRazUvodaRestfulMgr::update_askForPresidiumStatusRestful(
    const slothjson::RSetAskForPresidiumStatusReq_t &req)
{
    const std::string path = RestfulPaths::V3::setAskForPresidiumStatus();
    return OperationSteps::answerOnly<slothjson::RAskForPresidiumStatusRsp_t>(
        formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)),
        [](const std::string &text, slothjson::RAskForPresidiumStatusRsp_t &rsp) {
            parse_response_json2rmessage(text, rsp);
        });
}

RResult_t RRazUvodaRestfulMgr::get_cancelForPresidium_restfulRequest(
    const slothjson::RCancelForPresidiumReq_t &req)
{
    const std::string path = RestfulPaths::V3::cancelForPresidium();
    return OperationSteps::verdictOnly(
        formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)));
}

RResult_t RRazUvodaRestfulMgr::update_AcceptToPresidium(const slothjson::AcceptToPresidium_t &req)
{
    const std::string path =
        req.bAccept ? RestfulPaths::V3::acceptToPresidium() : RestfulPaths::V3::refuseToPresidium();
    return OperationSteps::verdictOnly(
        formPost(path, ZQSandripParmMake::make_path_query_fragment(path, req)));
}
