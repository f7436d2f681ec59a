// The conference-state manager's sign-in and vote answers: what the service
// said to the room-control manager's requests, as the room callback reports
// it to the meeting window's sign-in and vote pages.

#include "messages/RRSignState_Response_t.h"
#include "messages/RRSignadd_Response_t.h"
#include "messages/RRtcCreateVoteResponse_t.h"
#include "messages/RRtcVoteListResponse_t.h"
#include "messages/RSignDetail_Response_t.h"
#include "messages/RSignList_Response_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"

#include <cstdlib>

namespace Zq::RRtc {

namespace {

// The service's verdict: success for the code "200"; the code as a number
// (the service's error code when the code is not one), and its text.
rudvane::RResult verdict(const slothjson::RSandripResult_t &result)
{
    rudvane::RResult out;
    out.bSuccess = result.code == "200";
    char *end = nullptr;
    const long code = std::strtol(result.code.c_str(), &end, 10);
    out.iErrorCode =
        (end && *end == '\0' && !result.code.empty()) ? static_cast<int>(code) : result.errorCode;
    out.strErrorReason = result.des;
    return out;
}

rudvane::RResult undecodable()
{
    return rudvane::RResult{false, 0, "slothjson::decode fail"};
}

// The answer decoded, with the verdict of its result part; false (and the
// failure as the verdict) when it does not decode.
template <typename Answer>
bool decodeAnswer(const std::string &data, Answer &answer, rudvane::RResult &result)
{
    if (!slothjson::load_from_string(data, answer)) {
        result = undecodable();
        return false;
    }
    result = verdict(answer.result);
    return true;
}

template <typename T> std::string encodedAnswer(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

} // namespace

bool RRtcConfStateMgrBusiness::signVoteResult(const std::string &call,
                                              const slothjson::RMessageResponse_t &response)
{
    static const char *const kCalls[] = {
        "updateSignStartInfo",  "updateSignStopInfo",  "updateSignAddInfo", "updateSignListsInfo",
        "updateSignDetailInfo", "updateSignStateInfo", "updateVoteInfo",    "updateVoteListInfo"};
    bool known = false;
    for (const char *c : kCalls)
        known = known || call == c;
    if (!known)
        return false;
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    rudvane::RRoomCallBack *ui = room ? room->roomCallBack() : nullptr;
    rtraceLog(2, "RRtcConfStateMgrBusiness::{0}:{1} bytes", call, response.data.size());
    if (!ui)
        return true;
    rudvane::RResult result;
    const std::string &data = response.data;
    if (call == "updateSignStartInfo" || call == "updateSignStopInfo" ||
        call == "updateSignAddInfo") {
        // The three answers are a result part and, for a start, the new id.
        slothjson::RRSignadd_Response_t answer;
        decodeAnswer(data, answer, result);
        if (call == "updateSignStartInfo")
            ui->onSignStartConfirm(result);
        else if (call == "updateSignStopInfo")
            ui->onSignStopConfirm(result);
        else
            ui->onSignAddConfirm(result);
    } else if (call == "updateSignListsInfo") {
        slothjson::RSignList_Response_t answer;
        rudvane::RSignList list;
        if (decodeAnswer(data, answer, result))
            list.json = encodedAnswer(answer);
        ui->onSignListConfirm(result, list);
    } else if (call == "updateSignDetailInfo") {
        slothjson::RSignDetail_Response_t answer;
        rudvane::RSignDetail detail;
        if (decodeAnswer(data, answer, result))
            detail.json = encodedAnswer(answer);
        ui->onSignDetailsConfirm(result, detail);
    } else if (call == "updateSignStateInfo") {
        slothjson::RRSignState_Response_t answer;
        rudvane::RSignStateDetail state;
        if (decodeAnswer(data, answer, result))
            state.json = encodedAnswer(answer);
        ui->onSignStateConfirm(result, state);
    } else if (call == "updateVoteInfo") {
        // The page's address only with a success.
        slothjson::RRtcCreateVoteResponse_t answer;
        const bool decoded = decodeAnswer(data, answer, result);
        ui->onCreateVoteUrlConfirm(result, decoded && result.bSuccess ? answer.data.createUrl
                                                                      : std::string());
    } else {
        slothjson::RRtcVoteListResponse_t answer;
        rudvane::RVoteList list;
        if (decodeAnswer(data, answer, result))
            list.json = encodedAnswer(answer.data);
        ui->onVoteListConfirm(result, list);
    }
    return true;
}

} // namespace Zq::RRtc
