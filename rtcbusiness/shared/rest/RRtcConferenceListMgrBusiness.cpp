/*
 * Takes meeting-list requests as messages, checks and copies them and hands them to one of two
 * REST threads; the answers come back through restfulResult, which picks the handler by name. A
 * list request gets a rising stamp on its way out, read back from the request when its answer
 * arrives. The list update and the removal then change the cached list under the REST results
 * table's lock, using the stamps and the record of confirmed deletions to keep stale data out.
 * Until setRestfulThreads has run, nothing is queued.
 */
#include "rtcbusiness/shared/rest/RRtcConferenceListMgrBusiness.h"

#include "messages/RLivesRequest_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/ROperatorMettingListRequest_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <algorithm>
#include <charconv>
#include <vector>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Zq::RMessage::RMessageTool;

namespace Zq::RRtc {

namespace {

// The decoded record is thrown away: this only tells whether the text fits the type, and the
// request travels on as its original text.
template <typename T> bool decodes(const std::string &text)
{
    T record;
    return slothjson::load_from_string(text, record);
}

// The trace entry that stamps a meeting-list request: "meetlist-request:<n>".
const char kListStamp[] = "meetlist-request:";
constexpr std::size_t kListStampSize = sizeof kListStamp - 1;

bool isListStamp(const std::string &trace)
{
    return trace.compare(0, kListStampSize, kListStamp) == 0;
}

// A request's stamp, 0 when it has none.
std::uint64_t listStamp(const RMessage_t &request)
{
    // The first stamp that parses wins. The number must fill the rest of the entry:
    // "meetlist-request:12" gives 12, while "meetlist-request:12x", a bare prefix or a number too
    // large for 64 bits is passed over and the search goes on.
    for (const std::string &trace : request.header.traces) {
        if (!isListStamp(trace))
            continue;
        std::uint64_t n = 0;
        const char *end = trace.data() + trace.size();
        const auto [at, error] = std::from_chars(trace.data() + kListStampSize, end, n);
        if (error == std::errc() && at == end)
            return n;
    }
    return 0;
}

} // namespace

RRtcConferenceListMgrBusiness::RRtcConferenceListMgrBusiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcConferenceListMgrBusiness::~RRtcConferenceListMgrBusiness() = default;

// The text differs from the class name, so whoever looks this object up by its sign must use the
// string as it stands.
std::string RRtcConferenceListMgrBusiness::sign()
{
    return "RRtcLivesMgrBusiness";
}

void RRtcConferenceListMgrBusiness::setRestfulThreads(RRestfulThread *ordinary,
                                                      RRestfulThread *longTimer)
{
    m_ordinary = ordinary;
    m_longTimer = longTimer;
}

// Common path of the requests that take a message. The answer starts as eParamError and stays so
// for a body that does not decode, for a queued request and for a thread that is not set; it
// becomes eUnableProcess when the thread refuses the copy. getConferenceList depends on this, so a
// different code for the queued case would have to be changed in both places. A null message gives
// a default response.
RMessageResponse_t RRtcConferenceListMgrBusiness::queueRequest(const RMessage_t *msg, Check check,
                                                               bool longTimer)
{
    if (!msg)
        return RMessageResponse_t();
    RMessageResponse_t answer = RMessageTool::make_code_response(*msg, RMessage::eParamError, "");
    bool ok = true;
    switch (check) {
    case Check::None:
        break;
    case Check::ModeRequest:
        ok = decodes<slothjson::RModeMettingListRequest_t>(msg->data);
        break;
    case Check::LivesRequest:
        ok = decodes<slothjson::RLivesRequest_t>(msg->data);
        break;
    case Check::OperatorRequest:
        ok = decodes<slothjson::ROperatorMettingListRequest_t>(msg->data);
        break;
    }
    if (!ok) {
        rtraceLog(3, "RRtcConferenceListMgrBusiness::{0}:request of {1} bytes refused",
                  msg->header.endpoint, msg->data.size());
        return answer;
    }
    // The endpoint decides, not the calling method: a list request gets its stamp here, any other
    // topic is copied as it is.
    const RMessage_t copy = msg->header.endpoint == RTopic::kConferencesMeetlistMeets
                                ? stampedListRequest(*msg)
                                : RMessageTool::make_msg(msg->header, msg->data);
    // The pointer is loaded once, so the test and the call see the same thread even if
    // setRestfulThreads runs in between.
    if (RRestfulThread *thread = longTimer ? m_longTimer.load() : m_ordinary.load()) {
        if (thread->addRequst(copy) != 0)
            answer = RMessageTool::make_code_response(*msg, RMessage::eUnableProcess, "");
    }
    return answer;
}

RMessageResponse_t RRtcConferenceListMgrBusiness::ScheduleMeeting(const RMessage_t *msg)
{
    return queueRequest(msg, Check::ModeRequest, true);
}

RMessageResponse_t RRtcConferenceListMgrBusiness::getConferenceList(const RMessage_t *msg)
{
    RMessageResponse_t answer = queueRequest(msg, Check::LivesRequest, false);
    if (!msg || answer.result.code != RMessage::eParamError)
        return answer;
    RRazUvodaCache *c = cache();
    // The request is queued by now, and the cached list is handed back at once while it runs.
    // Since eParamError also stands for a bad body, the body is decoded again to tell the two
    // apart. With an empty cache the eParamError answer goes back unchanged.
    if (c && decodes<slothjson::RLivesRequest_t>(msg->data)) {
        const slothjson::PelmarkLists_t cached = c->selectMeetingLists();
        if (!cached.meetlists.empty()) {
            std::string text;
            slothjson::dump_to_string(cached, text);
            answer = RMessageTool::make_code_response(*msg, RMessage::eNoError, text);
        }
    }
    return answer;
}

RMessageResponse_t RRtcConferenceListMgrBusiness::deleteConference(const RMessage_t *msg)
{
    return queueRequest(msg, Check::LivesRequest, false);
}

RMessageResponse_t RRtcConferenceListMgrBusiness::updateConference(const RMessage_t *msg)
{
    return queueRequest(msg, Check::ModeRequest, false);
}

RMessageResponse_t RRtcConferenceListMgrBusiness::getConferenceDetial(const RMessage_t *msg)
{
    return queueRequest(msg, Check::OperatorRequest, false);
}

RMessageResponse_t RRtcConferenceListMgrBusiness::setVoteInfo(const RMessage_t *msg)
{
    return queueRequest(msg, Check::None, false);
}

RMessageResponse_t RRtcConferenceListMgrBusiness::getCommonInterface(const RMessage_t *msg)
{
    return setVoteInfo(msg);
}

bool RRtcConferenceListMgrBusiness::getConferenceList(bool)
{
    const slothjson::RMessageHeader_t header = RMessageTool::make_msg_header(
        "meetlistplugin", RTopic::kConferencesMeetlistMeets, "razuvoda", "meetlistplugin", 0, 0);
    std::string data;
    slothjson::dump_to_string(slothjson::RMeetListRequest_t(), data);
    if (RRestfulThread *thread = m_longTimer.load())
        thread->addRequst(stampedListRequest(RMessageTool::make_msg(header, data)));
    return true;
}

RMessage_t RRtcConferenceListMgrBusiness::stampedListRequest(const RMessage_t &request)
{
    RMessage_t copy = RMessageTool::make_msg(request.header, request.data);
    // A stamp that came with the request (copied from an earlier one, or
    // made up on the bus) is not ours: left in, it would be the one read back,
    // and one as high as it goes would make every later answer look older.
    std::vector<std::string> &traces = copy.header.traces;
    traces.erase(std::remove_if(traces.begin(), traces.end(), isListStamp), traces.end());
    // The counter is raised before use, so the first stamp is 1 and 0 stays free to mean no stamp.
    // The increment is atomic: two threads asking at once get different numbers. A request the
    // thread then refuses leaves a gap, which does not matter because stamps are only compared by
    // size.
    traces.push_back(kListStamp + std::to_string(++m_listSent));
    return copy;
}

void RRtcConferenceListMgrBusiness::pushReply(const RMessageResponse_t &response,
                                              const std::string &data)
{
    const RMessage_t push =
        RMessageTool::make_msg(RMessageTool::make_reply_header(response.header), data);
    if (masterCtrl())
        push_msg_to_davevo(&push);
}

void RRtcConferenceListMgrBusiness::updateMeetingList(const RMessageResponse_t &response)
{
    updateMeetingList(response, 0);
}

void RRtcConferenceListMgrBusiness::updateMeetingList(const RMessageResponse_t &response,
                                                      std::uint64_t stamp)
{
    if (response.result.code != 200)
        return;
    slothjson::PelmarkLists_t fresh;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(response.data, fresh))
        return;
    bool changed = false;
    bool older = false;
    std::size_t dropped = 0;
    c->restfulTable()->modify([&](RRazuvodarRestfulTable::Records &records) {
        if (stamp != 0) {
            // With requests 4 and 5 under way and 5 answered first, m_listApplied is 5 and the
            // answer to 4 stops here. Test and store need no compare-exchange because both run
            // under the table's lock.
            if (stamp < m_listApplied.load()) {
                older = true;
                return;
            }
            m_listApplied.store(stamp);
        }
        // Must come before the comparison: otherwise an answer that differs from the cache only by
        // a deleted meeting would count as a change, put the meeting back and be pushed.
        dropped = dropDeleted(fresh, stamp);
        if (isequal(records.meetingLists, fresh))
            return;
        records.meetingLists = fresh;
        changed = true;
    });
    if (older)
        rtraceLog(2,
                  "RRtcConferenceListMgrBusiness: the answer to meeting-list request {0} came "
                  "after a later request's and is not used",
                  stamp);
    if (dropped > 0)
        rtraceLog(2,
                  "RRtcConferenceListMgrBusiness: the answer to meeting-list request {0} (0: "
                  "unstamped) still held {1} meeting(s) deleted since; left out",
                  stamp, dropped);
    if (!changed)
        return;
    std::string text;
    slothjson::dump_to_string(fresh, text);
    pushReply(response, text);
}

void RRtcConferenceListMgrBusiness::removeMeetingList(const RMessageResponse_t &response)
{
    slothjson::RSandripMeetListResponse_t answer;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(response.data, answer))
        return;
    // Only a deletion the service confirmed leaves the cached list; a failed
    // or interrupted one keeps the meeting there.
    if (answer.result.code == "200" && !answer.confid.empty()) {
        c->restfulTable()->modify([&](RRazuvodarRestfulTable::Records &records) {
            auto &items = records.meetingLists.meetlists;
            items.erase(std::remove_if(items.begin(), items.end(),
                                       [&](const slothjson::RMeetListItem_t &m) {
                                           return m.meetoption.confId == answer.confid;
                                       }),
                        items.end());
            // The record is added in the same locked step as the erase, so no list answer can slip
            // in between and restore the meeting. The table's lock is taken first and
            // m_deletedLock second, here and in updateMeetingList through dropDeleted; taking them
            // the other way round could deadlock.
            Zq::RMutexLocker lock(m_deletedLock);
            m_deleted.push_back(Deleted{answer.confid, m_listSent.load()});
        });
    }
    // A failed deletion is pushed too; only an answer that does not decode or a missing cache ends
    // earlier.
    pushReply(response, response.data);
}

// Say a meeting was deleted when request 7 was the last one sent. The answer to 7 may still list
// it, so it is removed and the record stays; the answer to 8 is taken as it is and ends the
// record, since 7 < 8. Stamp 0 filters against every record and ends none.
std::size_t RRtcConferenceListMgrBusiness::dropDeleted(slothjson::PelmarkLists_t &list,
                                                       std::uint64_t stamp)
{
    Zq::RMutexLocker lock(m_deletedLock);
    auto &items = list.meetlists;
    const std::size_t before = items.size();
    for (const Deleted &d : m_deleted) {
        // Asked for after the deletion: answered without the meeting. An
        // answer without a stamp may be older than any deletion.
        if (stamp != 0 && stamp > d.sentBefore)
            continue;
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&d](const slothjson::RMeetListItem_t &m) {
                                       return m.meetoption.confId == d.confId;
                                   }),
                    items.end());
    }
    // No answer older than this one is used from now on, so a deletion
    // before this request was sent has nothing left to keep out. An answer
    // without a stamp ends none: it tells nothing of when it was asked for.
    m_deleted.erase(std::remove_if(m_deleted.begin(), m_deleted.end(),
                                   [stamp](const Deleted &d) { return d.sentBefore < stamp; }),
                    m_deleted.end());
    return before - items.size();
}

void RRtcConferenceListMgrBusiness::updateMeetingDetial(const RMessageResponse_t &response)
{
    pushReply(response, response.data);
}

void RRtcConferenceListMgrBusiness::updateEditMeetingList(const RMessageResponse_t &response)
{
    updateMeetingDetial(response);
}

// The order of the meetings counts: the same meetings in another order are a change, and are
// stored and pushed again.
bool RRtcConferenceListMgrBusiness::isequal(const slothjson::PelmarkLists_t &a,
                                            const slothjson::PelmarkLists_t &b)
{
    return a.total == b.total && a.currentpage == b.currentpage && a.pagesize == b.pagesize &&
           a.meetlists == b.meetlists;
}

// The stamp is taken from the request, not from the answer, and only the list update needs it. An
// unknown name is ignored without a log entry.
void RRtcConferenceListMgrBusiness::restfulResult(const std::string &call,
                                                  const RMessageResponse_t &response,
                                                  const RMessage_t &request)
{
    if (call == "updateMeetingList")
        updateMeetingList(response, listStamp(request));
    else if (call == "removeMeetingList")
        removeMeetingList(response);
    else if (call == "updateMeetingDetial")
        updateMeetingDetial(response);
    else if (call == "updateEditMeetingList")
        updateEditMeetingList(response);
}

} // namespace Zq::RRtc
