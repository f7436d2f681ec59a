// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"

#include "messages/RBooksAuthority_Response_t.h"
#include "messages/RBooksCount_Response_t.h"
#include "messages/RGroupList_t.h"
#include "messages/RInviteMembers_t.h"
#include "messages/RInviteOptions_t.h"
#include "messages/RMemberList_t.h"
#include "messages/RRosterDevRequests_t.h"
#include "messages/RRosterFinishedNotice_t.h"
#include "messages/RRosterGroupItemNew_Request_t.h"
#include "messages/RRosterGroupItem_Request_t.h"
#include "messages/RRosterGroupsIncrease_Response_t.h"
#include "messages/RRosterGroupsRestful_Response_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRosterMembersIncrease_Response_t.h"
#include "messages/RRosterMembersRestful_Response_t.h"
#include "messages/RRostersMapData_t.h"
#include "messages/RRostersNew_Request_t.h"
#include "messages/RRostersRestful_Response_t.h"
#include "messages/RRosters_Request_t.h"
#include "messages/RRosters_Response_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseForTerminalRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRoster.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForRosterV2.h"
#include "rtcbusiness/shared/database/RRtcDataBaseTableForTerminal.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rosters/RRtcRosterLoadState.h"

#include <algorithm>
#include <sstream>
#include <thread>

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq::RAppBusiness {

using RMessage::RMessageTool;
using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace {

// Turns a record into the JSON text that travels as a message's data. Requests, pushes and bus
// replies use it, and updateIncreaseTerminal also compares two trees by this text.
template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

std::string threadId()
{
    // A std::thread::id has no direct text conversion and can only be written to a stream, so the
    // id takes this way into the log lines.
    std::ostringstream s;
    s << std::this_thread::get_id();
    return s.str();
}

// Reads a roster id from its text form. The text ids of the store and the messages pass through
// here before they meet the progress map, whose keys are ints.
int toInt(const std::string &text)
{
    // std::stoi throws both for text without a leading number and for a number beyond int; both
    // exceptions derive from std::exception and become -1. It stops at the first character that
    // does not fit, so "12" and "12ab" both give 12, while "" gives -1.
    try {
        return std::stoi(text);
    } catch (const std::exception &) {
        return -1;
    }
}

// The number of pages a total needs; at least one, so an empty book is asked once.
int pagesFor(int total)
{
    // Without this case a total of 0 would divide down to 0 pages. A negative total is treated the
    // same way.
    if (total <= 0)
        return 1;
    // Adding kPageSize - 1 before the integer division rounds up. A total of exactly kPageSize
    // gives one page, and one record more gives two. The paging handlers compare the page they
    // asked for with this number.
    return (total + RRtcRostersMgrBusiness::kPageSize - 1) / RRtcRostersMgrBusiness::kPageSize;
}

// A table of the manager's as a handle that keeps the manager alive (the table lives as long
// as its manager); null when there is no manager or the manager has no such table.
template <typename Table, typename Pick>
std::shared_ptr<Table> tableOf(const std::shared_ptr<RRtcDataBaseManager> &manager, Pick pick)
{
    Table *table = manager ? pick(*manager) : nullptr;
    // The aliasing constructor of shared_ptr shares ownership of the manager but points at the
    // table. Dropping the handle therefore releases a hold on the manager and never deletes the
    // table by itself.
    return table ? std::shared_ptr<Table>(manager, table) : nullptr;
}

} // namespace

// The state object may be null: the methods below test m_state before they use it, and a load then
// runs without keeping percent, error flag or failed list.
RRtcRostersMgrBusiness::RRtcRostersMgrBusiness(RRtc::RRtcBusinessConfig config,
                                               RRtcRosterLoadState *state)
    : RRtcBusiness(config)
    , m_state(state)
{}

// Removes from the store the books whose load was still under way, so that no half-filled book is
// left behind as if it were stored. The table is reached through masterCtrl() and cache(), so both
// must still be usable when this object is destroyed.
RRtcRostersMgrBusiness::~RRtcRostersMgrBusiness()
{
    // One handle for the whole loop: it keeps the manager alive until the last removal, even if
    // the session's manager is replaced in between.
    const auto store = getRosterDataBaseTableV2();
    // progress() hands out a copy, so m_lock is not held while the store is working.
    for (const auto &[id, finished] : progress()) {
        if (finished || !store)
            continue;
        rtraceLog(2,
                  "RRtcRostersMgrBusiness::~RRtcRostersMgrBusiness()---remove roster: {0} from db",
                  id);
        store->removeRoster(std::to_string(id));
        rtraceLog(2,
                  "RRtcRostersMgrBusiness::~RRtcRostersMgrBusiness()---remove roster: {0} finished",
                  id);
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::~RRtcRostersMgrBusiness()---end");
}

std::string RRtcRostersMgrBusiness::sign()
{
    return "RRtcRostersMgrBusiness";
}

// ---------------------------------------------------------------- progress map

int RRtcRostersMgrBusiness::getRosterIsNotFinished() const
{
    // The map is ordered by id, so the answer is the smallest unfinished id. With {3: done, 7:
    // open, 9: open} it is 7. It is -1 when every book is finished and also when the map is empty,
    // which callers take as the end of the load.
    RMutexLocker lock(m_lock);
    for (const auto &[id, finished] : m_mapRosterIsFinished)
        if (!finished)
            return id;
    return -1;
}

// Adds the book when the map does not know it yet, else overwrites its mark. A load enters its
// books with false and sets true after the last member page.
void RRtcRostersMgrBusiness::setRosterIsFinished(int id, bool finished)
{
    RMutexLocker lock(m_lock);
    m_mapRosterIsFinished[id] = finished;
}

// Forgets the book altogether, which differs from marking it finished: it can no longer be picked
// as the next book to load. An unknown id changes nothing.
void RRtcRostersMgrBusiness::removeRosterId(int id)
{
    RMutexLocker lock(m_lock);
    m_mapRosterIsFinished.erase(id);
}

// Returns a snapshot taken under the lock. Callers can walk it while removeRosterId or
// setRosterIsFinished change the real map, without holding m_lock or losing their iterator.
std::map<int, bool> RRtcRostersMgrBusiness::progress() const
{
    RMutexLocker lock(m_lock);
    return m_mapRosterIsFinished;
}

// Tells whether the running load brought anything new. The finish notices and the finish marks in
// the store carry this value, so it is read at the moment they are made.
bool RRtcRostersMgrBusiness::haveChange() const
{
    RMutexLocker lock(m_lock);
    return m_bRosterHaveChange;
}

// getRosters_fromRestful lowers the flag before a load, and the answer handlers raise it when they
// have data to apply. Lowering it later than the first request could wipe out what an early answer
// had set.
void RRtcRostersMgrBusiness::setHaveChange(bool changed)
{
    RMutexLocker lock(m_lock);
    m_bRosterHaveChange = changed;
}

// The manager of this session's store: the meeting link's while a link meeting runs (falling
// back to the login's for the roster when the link has none), else the login's. Shared, so a
// login that replaces the manager meanwhile leaves this one alive for the caller.
std::shared_ptr<RRtcDataBaseManager> RRtcRostersMgrBusiness::sessionManager(bool rosterFallback)
{
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtcDataBaseMgrBusiness *db = ctrl ? ctrl->getDbBrokerMgrBusiness() : nullptr;
    if (!db)
        return nullptr;
    // Without a cache there is no telling whether a link meeting runs, so the login's manager is
    // used.
    if (!cache() || !cache()->selectLinkMeetingState())
        return db->dataBaseManagerShared();
    std::shared_ptr<RRtcDataBaseManager> manager = db->dataBaseManagerForUrlShared();
    // The fallback covers two cases: no manager for the link, or one that has no roster database.
    // Callers passing false get the link's manager as it is, which may be null.
    if (rosterFallback && (!manager || !manager->rosterDataBase()))
        manager = db->dataBaseManagerShared();
    return manager;
}

// The table behind the paged books. It asks for the fallback, so a link meeting without its own
// roster still reads the login's books. The result is null without a manager, database or table,
// and callers test it before use.
std::shared_ptr<RRtcDataBaseTableForRosterV2> RRtcRostersMgrBusiness::getRosterDataBaseTableV2()
{
    return tableOf<RRtcDataBaseTableForRosterV2>(sessionManager(true), [](RRtcDataBaseManager &m) {
        return m.rosterDataBase() ? m.rosterDataBase()->getRosterTableV2() : nullptr;
    });
}

// The table of the older one-answer list. It does not fall back to the login's manager, so during
// a link meeting it can be null where the paged table is not; updateRosterIds then publishes the
// decoded answer directly.
std::shared_ptr<RRtcDataBaseTableForRoster> RRtcRostersMgrBusiness::getRosterDataBaseTable()
{
    return tableOf<RRtcDataBaseTableForRoster>(sessionManager(false), [](RRtcDataBaseManager &m) {
        return m.rosterDataBase() ? m.rosterDataBase()->getRosterTable() : nullptr;
    });
}

// ---------------------------------------------------------------- envelopes

void RRtcRostersMgrBusiness::queue(const char *endpoint, const std::string &data, bool longTimer)
{
    // Requests go to the roster thread unless the caller asks for the long-timer one, as the
    // request for the limits does. The answer comes back later through restfulResult, so nothing
    // is returned here.
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread =
        !ctrl ? nullptr
              : (longTimer ? ctrl->getLongTimerRestfulThread() : ctrl->getRestfulRosterThread());
    // With no control or no such thread the request is not queued, and the caller is not told.
    if (!thread)
        return;
    const auto header = RMessageTool::make_msg_header("addressbookplugin", endpoint, "razuvoda",
                                                      "addressbookplugin", 0, 0);
    thread->addRequst(RMessageTool::make_msg(header, data));
}

// Sends a message to the bus through the control's push_msg, in contrast to queue(), which hands a
// request to a REST thread. Without a control nothing is sent.
void RRtcRostersMgrBusiness::push(const char *endpoint, const char *to, const char *from,
                                  const std::string &data)
{
    if (!masterCtrl())
        return;
    const auto header =
        RMessageTool::make_msg_header("addressbookplugin", endpoint, to, from, 0, 1);
    masterCtrl()->push_msg(RMessageTool::make_msg(header, data));
}

// ---------------------------------------------------------------- pushes

void RRtcRostersMgrBusiness::pushRosterLoadPercentMsg(const int &percent)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::pushRosterLoadPercentMsg nPercent:{0}", percent);
    // The shared state is brought up to date before the push, so a receiver that reads it on
    // hearing the message finds the new percent.
    if (m_state) {
        // A load that starts takes the "database exists" mark away, and only 100 gives it back;
        // the values between leave it alone. At 100 the percent is set before the mark, so whoever
        // sees the mark restored also finds the percent at 100.
        if (percent == 0)
            m_state->setIsRosterDataBaseExist(false);
        m_state->setRosterLoadPercent(percent);
        if (percent == 100)
            m_state->setIsRosterDataBaseExist(true);
    }
    slothjson::RSingleValue_int_t value;
    value.value = percent;
    push(RTopic::kRrazuvodaRrostersPercent, "razuvoda", "addressbookplugin", encoded(value));
}

void RRtcRostersMgrBusiness::pushRosterFinishedMsg(const std::string &, bool fromDev, bool changed,
                                                   const slothjson::ROkError_t &result)
{
    {
        // The flag records that a finish has been announced at least once, successful or not. Bus
        // requests of type 0 start a new load only after that. The lock has its own block so that
        // it is released before the push below.
        RMutexLocker lock(m_lock);
        m_bSendPushMsg = true;
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::pushRosterFinishedMsg::start::bChanged:{0},bFromDev:{1}",
              changed, fromDev);
    slothjson::RRosterFinishedNotice_t notice;
    notice.have_changed = changed;
    notice.isFromDev = fromDev;
    notice.result.isok = result.isok;
    notice.result.error = result.error;
    push(RTopic::kRrazuvodaRrostersFinished, "razuvoda", "addressbookplugin", encoded(notice));
}

// Raises the error flag first and then tells two receivers, the general topic and the homepage's.
// The messages carry no data, so the topic itself is the news. reloadRosterStart lowers the flag
// again.
void RRtcRostersMgrBusiness::pushRosterLoadFailed()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::pushRosterLoadFailed ");
    if (m_state)
        m_state->setIsRosterLoadError(true);
    push(RTopic::kRrazuvodaRrostersLoadFailed, "app", "razuvoda", std::string());
    push(RTopic::kRrazuvodaRrostersLoadFailedToHomepage, "app", "razuvoda", std::string());
}

// The failure path of the full load: first the failure messages, then the finish notice with the
// reason, so a listener waiting for the end of the load is released as well. The handlers for
// changes push their own finish notice instead.
void RRtcRostersMgrBusiness::reportFailure(const std::string &rid,
                                           const slothjson::ROkError_t &result)
{
    pushRosterLoadFailed();
    pushRosterFinishedMsg(rid, false, haveChange(), result);
}

// ---------------------------------------------------------------- full load

void RRtcRostersMgrBusiness::getRosters(bool check)
{
    // The flag changes its meaning here: it comes in as "may the store decide" and goes on as "ask
    // for the differences only". False on entry forces a full load. True asks the store, and stays
    // true when there is no store to ask.
    if (check) {
        if (const auto store = getRosterDataBaseTableV2())
            check = store->getAllRosterEnable();
    }
    getRosters_fromRestful(!check);
}

void RRtcRostersMgrBusiness::getRosters_fromRestful(bool all)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getRosters_fromRestful thred ID: {0},bAll:{1}",
              threadId(), all);
    // Must come before the first request, because the answers raise the flag again from their own
    // thread.
    setHaveChange(false);
    if (all) {
        // The start is told and the failures of the last load forgotten
        // before the first request goes out: this may run on another thread
        // than the roster thread, whose answers (a failure among them) would
        // otherwise come before the 0 % or be forgotten with the old ones.
        pushRosterLoadPercentMsg(0);
        if (m_state)
            m_state->clearRosterFailedList();
        getAllBooks_fromRestful();
    } else {
        getDifferentRosterV2_fromRestful();
    }
}

void RRtcRostersMgrBusiness::getAllBooks_fromRestful()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getAllBooks_fromRestful start");
    // The cached book list is emptied before the new one is asked for, so books of the previous
    // load are not served meanwhile. updateRosters fills it again.
    if (cache())
        cache()->updateRostersV2({});
    slothjson::RRostersNew_Request_t req;
    req.request_type = 0;
    queue(RTopic::kRrazuvodaRrostersBooks, encoded(req));
}

// Pages count from 0 here and from 1 in the request, so page 0 goes out as currentPage 1. The
// answer handler reads that 1 back from the request and can pass it on unchanged as the index of
// the next page.
void RRtcRostersMgrBusiness::getGroupsByPage_fromRestful(const std::string &rid, int page)
{
    rtraceLog(2,
              "RRtcRostersMgrBusiness::getGroupsByPage_fromRestful start:rosterId:{0},curPage:{1}",
              rid, page);
    slothjson::RRosterGroupItemNew_Request_t req;
    req.roster_id = rid;
    req.request_type = 3;
    req.ui_Options.currentPage = page + 1;
    req.ui_Options.pageSize = kPageSize;
    queue(RTopic::kRrazuvodaRrostersIdGroupsPage, encoded(req));
}

// Counts pages as the group request does. A book's members are first asked for when its last group
// page has been handled, and then page by page from updateRosterMembers.
void RRtcRostersMgrBusiness::getMembersByPage_fromRestful(const std::string &rid, int page)
{
    rtraceLog(2,
              "RRtcRostersMgrBusiness::getMembersByPage_fromRestful start:rosterId:{0},curPage:{1}",
              rid, page);
    slothjson::RRosterGroupItemNew_Request_t req;
    req.roster_id = rid;
    req.request_type = 3;
    req.ui_Options.currentPage = page + 1;
    req.ui_Options.pageSize = kPageSize;
    queue(RTopic::kRrazuvodaRrostersIdMembersPage, encoded(req));
}

// First step of an incremental load: it asks for the book list with the roster's own app id and
// token. updateIncreaseRosterV2 compares the answer with the stored books and decides for each
// what to ask next.
void RRtcRostersMgrBusiness::getDifferentRosterV2_fromRestful()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getDifferentRosterV2_fromRestful start");
    slothjson::RRostersNew_Request_t req;
    if (cache()) {
        req.head.appId = cache()->rosterAppid();
        req.head.token = cache()->rosterToken();
    }
    req.request_type = 2;
    queue(RTopic::kRrazuvodaRrostersDev, encoded(req));
}

// Asks for the groups of one stored book that changed since its newest stored group. That time
// comes from the store, so without a store no request goes out.
void RRtcRostersMgrBusiness::getGroupsDev_fromRestful(const std::string &rid)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getGroupsDev_fromRestful start:rosterId:{0}", rid);
    const auto store = getRosterDataBaseTableV2();
    if (!store)
        return;
    slothjson::RRosterGroupItemNew_Request_t req;
    if (cache()) {
        req.head.appId = cache()->rosterAppid();
        req.head.token = cache()->rosterToken();
    }
    req.roster_id = rid;
    req.request_type = 2;
    // This book's own newest group, not the newest of every book.
    req.timestamp_group = std::to_string(
        store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampGroup, rid));
    req.ui_Options.pageSize = kPageSize;
    queue(RTopic::kRrazuvodaRrostersIdGroupsDev, encoded(req));
}

// The counterpart for members, started by updateIncreaseGroups with page 0 and continued by
// updateIncreaseMembers. It too needs the store for its time stamp, and counts pages from 0 while
// the request counts from 1.
void RRtcRostersMgrBusiness::getMembersDev_fromRestful(const std::string &rid, int page)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getMembersDev_fromRestful start:rosterId:{0},curPage{1}",
              rid, page);
    const auto store = getRosterDataBaseTableV2();
    if (!store)
        return;
    slothjson::RRosterGroupItemNew_Request_t req;
    if (cache()) {
        req.head.appId = cache()->rosterAppid();
        req.head.token = cache()->rosterToken();
    }
    req.roster_id = rid;
    req.request_type = 3;
    req.timestamp_member = std::to_string(
        store->getTimeStampByType(RRtcDataBaseTableForRosterV2::eTimeStampMember, rid));
    req.ui_Options.currentPage = page + 1;
    req.ui_Options.pageSize = kPageSize;
    queue(RTopic::kRrazuvodaRrostersIdMembersDev, encoded(req));
}

// Sorts the books into three kinds by comparing store and answer. With 1, 2 and 3 stored and 2, 3
// and 4 in the answer, book 1 is removed, 2 and 3 are asked for their changes, and 4 remains in
// "fresh" and is loaded in full.
void RRtcRostersMgrBusiness::updateIncreaseRosterV2(const RMessageResponse_t &answer)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::updateIncreaseRosterV2 start");
    const auto store = getRosterDataBaseTableV2();
    // Without a store nothing counts as stored, so every book of the answer is treated as new.
    const std::vector<std::string> stored =
        store ? store->getAllRosterId() : std::vector<std::string>();
    slothjson::ROkError_t result;
    slothjson::RRostersRestful_Response_t books;
    // The stored books are left untouched when the answer failed or does not read; an empty list
    // decoded from it would otherwise look as if all books had been withdrawn.
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, books)) {
        pushRosterFinishedMsg("-1", true, haveChange(), result);
        return;
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::updateIncreaseRosterV2::{0}, size:{1}", books.isSuccess,
              books.addrbooks.size());
    result.isok = books.isSuccess;
    result.error.brief_reason = books.code;
    if (!books.isSuccess) {
        pushRosterFinishedMsg("-1", true, haveChange(), result);
        return;
    }
    // A working copy, because the loop below takes out the books already known until only the new
    // ones are left.
    std::vector<slothjson::RRosterOptionsNew_t> fresh(books.addrbooks.begin(),
                                                      books.addrbooks.end());
    for (const std::string &rid : stored) {
        // The store keeps ids as text and the answer as numbers, so the comparison is made on
        // numbers.
        const int n = toInt(rid);
        const auto it =
            std::find_if(fresh.begin(), fresh.end(),
                         [n](const slothjson::RRosterOptionsNew_t &b) { return b.id == n; });
        if (it == fresh.end()) {
            // Withdrawn from the user.
            setHaveChange(true);
            if (m_state)
                m_state->clearRosterFailedList();
            // The book leaves the progress map too, or getRosterIsNotFinished could hand it out
            // later as the next one to load.
            removeRosterId(n);
            if (store)
                store->removeRoster(rid);
        } else {
            // Every kept book is asked for its changes: the thread keeps these
            // requests in order and drops none of them.
            getGroupsDev_fromRestful(rid);
            // Known books are taken out of the list; what remains after the loop is new. The
            // iterator is not used again after this.
            fresh.erase(it);
        }
    }
    if (!fresh.empty() && store && !store->updateRosters(fresh))
        pushRosterFinishedMsg("-1", true, haveChange(), result);
    // All new books are entered as unfinished before the first of them is asked for. When that one
    // is complete, the map is the only place that still tells which others are waiting.
    for (const auto &book : fresh)
        setRosterIsFinished(book.id, false);
    if (!fresh.empty()) {
        setHaveChange(true);
        // Only the first new book is started here. The others follow one at a time, each picked
        // from the progress map when the one before it is complete.
        getGroupsByPage_fromRestful(std::to_string(fresh.front().id), 0);
    }
}

// Applies the changed groups of one book and then moves on to its members. There are three
// outcomes: groups to store, a success with nothing new, and a failure that is reported.
void RRtcRostersMgrBusiness::updateIncreaseGroups(const RMessageResponse_t &answer,
                                                  const RMessage_t &request)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::updateIncreaseGroups start");
    slothjson::RRosterGroupItemNew_Request_t asked;
    slothjson::load_from_string(request.data, asked);
    const std::string rid = asked.roster_id;
    slothjson::RRosterGroupsIncrease_Response_t groups;
    // The data is decoded only for a 200, so everything below can rely on this one flag for "there
    // is a readable answer".
    const bool decoded =
        answer.result.code == 200 && slothjson::load_from_string(answer.data, groups);
    slothjson::ROkError_t failed;
    failed.isok = false;
    failed.error.brief_reason = groups.code;
    if (decoded && groups.isSuccess && !groups.data.list.empty()) {
        rtraceLog(2,
                  "RRtcRostersMgrBusiness::updateIncreaseGroups start:isSuccess:{0}, groupSize:{1}",
                  groups.isSuccess, groups.data.list.size());
        // An empty list does not reach this line: an answer without groups must not make the
        // notices speak of a change.
        setHaveChange(true);
        const auto store = getRosterDataBaseTableV2();
        std::vector<slothjson::RRosterGroupNew_t> list(groups.data.list.begin(),
                                                       groups.data.list.end());
        if (store && !store->updateRosterGroups(rid, groups.timestamp, list))
            pushRosterFinishedMsg("-1", false, haveChange(), failed);
    } else if (!decoded || !groups.isSuccess) {
        pushRosterFinishedMsg("-1", false, haveChange(), failed);
    }
    // The members are asked for in all three cases. Groups and members carry separate time stamps,
    // so a failed or empty group answer does not stand in the way of the member changes.
    getMembersDev_fromRestful(rid, 0);
}

// Applies one page of changed members and then chooses the next step: another page of this book,
// the first group page of a new book that is still waiting, or the end of the load.
void RRtcRostersMgrBusiness::updateIncreaseMembers(const RMessageResponse_t &answer,
                                                   const RMessage_t &request)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::updateIncreaseMembers start");
    slothjson::RRosterGroupItemNew_Request_t asked;
    slothjson::load_from_string(request.data, asked);
    const std::string rid = asked.roster_id;
    // The page comes from the request and counts from 1, so it is also the index, counted from 0,
    // of the page after it. After page 2 of 3 the test 2 < 3 holds and index 2 goes out as
    // currentPage 3. A request without a page counts as the first.
    const int page = std::max(1, asked.ui_Options.currentPage);
    slothjson::ROkError_t result;
    slothjson::RRosterMembersIncrease_Response_t members;
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, members)) {
        pushRosterFinishedMsg("-1", false, haveChange(), result);
        updateRosterDBFinishes(rid, false, haveChange(), result);
        rtraceLog(2, "RRtcRostersMgrBusiness::updateIncreaseMembers end");
        return;
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::updateIncreaseMembers::isSuccess:{0}, size:{1}",
              members.isSuccess, members.data.list.size());
    result.isok = members.isSuccess;
    result.error.brief_reason = members.code;
    if (!members.isSuccess) {
        pushRosterFinishedMsg("-1", true, haveChange(), result);
        return;
    }
    // No changed members: the store's members are not touched, and the load ends with 100 %, the
    // notice and the finish mark. The change flag is not raised here, so it still tells whether
    // the groups or the book list brought something.
    if (members.data.list.empty()) {
        pushRosterLoadPercentMsg(100);
        pushRosterFinishedMsg(rid, true, haveChange(), result);
        updateRosterDBFinishes(rid, true, haveChange(), result);
        rtraceLog(2, "RRtcRostersMgrBusiness::updateIncreaseMembers end");
        return;
    }
    setHaveChange(true);
    const auto store = getRosterDataBaseTableV2();
    std::vector<slothjson::RRosterMemberNewOptions_t> list(members.data.list.begin(),
                                                           members.data.list.end());
    // A failed write is reported at once but does not stop the paging; result keeps isok false for
    // the notice and finish mark below if this was the last page.
    if (store && !store->updateMembers(rid, members.timestamp, list)) {
        result.isok = false;
        pushRosterFinishedMsg(rid, true, haveChange(), result);
    }
    if (page < pagesFor(members.data.total)) {
        getMembersDev_fromRestful(rid, page);
    } else {
        // The last page of this book is in. The mark must be set before the next book is looked
        // up, or the lookup could return this same book again.
        setRosterIsFinished(toInt(rid), true);
        const int next = getRosterIsNotFinished();
        if (next == -1) {
            pushRosterLoadPercentMsg(100);
            pushRosterFinishedMsg(rid, true, haveChange(), result);
            updateRosterDBFinishes(rid, true, haveChange(), result);
        } else {
            // Books still unfinished at this point are new ones entered by updateIncreaseRosterV2;
            // they have no stored time stamps to start from and are loaded in full, from their
            // first group page.
            getGroupsByPage_fromRestful(std::to_string(next), 0);
        }
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::updateIncreaseMembers end");
}

// Handles the first answer of a full load, the list of books: it fills cache, progress map and
// store, then starts the first book. From there updateRosterGroups, updateRosterMembers and
// bookComplete carry the load on, one book after another.
void RRtcRostersMgrBusiness::updateRosters(const RMessageResponse_t &answer)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosters start:data");
    slothjson::ROkError_t result;
    slothjson::RRostersRestful_Response_t books;
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, books)) {
        // No decoded answer is available to name a reason, so the transfer's code is given. "-1"
        // stands in place of a book id, since the failure concerns the list as a whole.
        result.error.brief_reason = std::to_string(answer.result.code);
        reportFailure("-1", result);
        return;
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosters start:isSuccess:{0}, size:{1}",
              books.isSuccess, books.addrbooks.size());
    result.isok = books.isSuccess;
    result.error.brief_reason = books.code;
    if (!books.isSuccess) {
        reportFailure("-1", result);
        return;
    }
    setHaveChange(true);
    if (cache())
        cache()->updateRostersV2(std::list<slothjson::RRosterOptionsNew_t>(books.addrbooks.begin(),
                                                                           books.addrbooks.end()));
    // Every listed book becomes unfinished, including those finished in an earlier load. The
    // destructor and reloadRosterStart rely on these marks to find incomplete books, so they are
    // set before the store gets the books.
    for (const auto &book : books.addrbooks)
        setRosterIsFinished(book.id, false);
    if (const auto store = getRosterDataBaseTableV2())
        store->insertRosters(books);
    // front() must not be called on an empty list. The first book is the first one listed; the
    // later ones come in order of id. A list of 9, 3, 5 is therefore loaded as 9, 3, 5, and a list
    // of 9, 5, 3 as 9, 3, 5 too.
    if (!books.addrbooks.empty())
        getGroupsByPage_fromRestful(std::to_string(books.addrbooks.front().id), 0);
}

// Stores one page of a book's groups and asks for the next page, or for the first member page when
// the groups are through.
void RRtcRostersMgrBusiness::updateRosterGroups(const RMessageResponse_t &answer,
                                                const RMessage_t &request)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosterGroups start");
    // The book and page are the request's own: the answer's may be absent or
    // wrong, and paging by them could ask for the same page for ever.
    slothjson::RRosterGroupItemNew_Request_t asked;
    slothjson::load_from_string(request.data, asked);
    const std::string rid = asked.roster_id;
    const int page = std::max(1, asked.ui_Options.currentPage);
    slothjson::ROkError_t result;
    slothjson::RRosterGroupsRestful_Response_t groups;
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, groups)) {
        // The book is noted by name, so a reload can drop exactly this one from the store and the
        // progress map.
        if (m_state)
            m_state->setRosterIsLoadFailed(rid);
        result.error.brief_reason = std::to_string(answer.result.code);
        reportFailure(rid, result);
        return;
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosterGroups::isSuccess:{0},size:{1}",
              groups.isSuccess, groups.data.list.size());
    if (!groups.isSuccess) {
        result.isok = false;
        result.error.brief_reason = groups.code;
        reportFailure(rid, result);
        return;
    }
    setHaveChange(true);
    // insertRosterGroups receives only the answer, so the id that was asked for is written into
    // it. Otherwise the groups could be filed under whatever id the answer names, or under none.
    groups.data.bookId = rid;
    const auto store = getRosterDataBaseTableV2();
    // An empty page has nothing to store. A failed insert is reported, yet the load goes on with
    // the next page or the members.
    if (store && !groups.data.list.empty() && !store->insertRosterGroups(groups)) {
        result.isok = false;
        reportFailure(rid, result);
    }
    // The number of groups received so far, used for the log line. The last page is rarely full,
    // so the product is capped at the total.
    const int received = std::min(page * kPageSize, std::max(groups.data.total, 0));
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosterGroups::curSize:{0}, totle:{1}", received,
              groups.data.total);
    // An empty page ends the paging even when the total promises more. The page also grows by one
    // with each request and is bounded by the page count, so the chain comes to an end.
    if (!groups.data.list.empty() && page < pagesFor(groups.data.total))
        getGroupsByPage_fromRestful(rid, page);
    else
        getMembersByPage_fromRestful(rid, 0);
}

// Stores one page of a book's members, reports the progress, and asks for the next page or closes
// the book. Book and page are again those of the request.
void RRtcRostersMgrBusiness::updateRosterMembers(const RMessageResponse_t &answer,
                                                 const RMessage_t &request)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosterMembers start");
    const auto store = getRosterDataBaseTableV2();
    slothjson::RRosterGroupItemNew_Request_t asked;
    slothjson::load_from_string(request.data, asked);
    const std::string rid = asked.roster_id;
    const int page = std::max(1, asked.ui_Options.currentPage);
    slothjson::ROkError_t result;
    slothjson::RRosterMembersRestful_Response_t members;
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, members)) {
        if (m_state)
            m_state->setRosterIsLoadFailed(rid);
        result.error.brief_reason = std::to_string(answer.result.code);
        reportFailure(rid, result);
        updateRosterDBFinishes(rid, false, haveChange(), result);
        rtraceLog(2, "RRtcRostersMgrBusiness::updateRosterMembers end");
        return;
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosterMembers start:isSuccess:{0},size:{1}",
              members.isSuccess, members.data.list.size());
    result.isok = members.isSuccess;
    result.error.brief_reason = members.code;
    if (!members.isSuccess) {
        reportFailure(rid, result);
        return;
    }
    setHaveChange(true);
    // As with the groups, the id that was asked for decides under which book the members are
    // stored.
    members.data.bookId = rid;
    if (store && !members.data.list.empty() && !store->insertRosterMembers(members)) {
        result.isok = false;
        reportFailure(rid, result);
    }
    const int total = std::max(members.data.total, 0);
    // A full page count can exceed the total on the last page, which would push the percent above
    // 100; the cap prevents that.
    const int received = std::min(page * kPageSize, total);
    // An empty book (or a total the service left at 0) is complete.
    const int percent = total > 0 ? received * 100 / total : 100;
    // The percent is that of the current book, not of the whole load. With a page size of 100 and
    // 250 members it goes 40, 80, 100, and begins again with the next book. It is rounded down, so
    // 100 appears only when the last member is counted.
    pushRosterLoadPercentMsg(percent);
    if (!members.data.list.empty() && page < pagesFor(total))
        getMembersByPage_fromRestful(rid, page);
    else
        bookComplete(rid, result);
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosterMembers end");
}

// Closes one book and starts the next unfinished one, beginning with its groups. When none is left
// it sends the finish notice for the whole load.
void RRtcRostersMgrBusiness::bookComplete(const std::string &rid,
                                          const slothjson::ROkError_t &result)
{
    // Every book gets its finish mark, so the next login finds them all
    // complete and loads only what changed.
    updateRosterDBFinishes(rid, false, haveChange(), result);
    // Set before the lookup below, which would otherwise find this book again and load it without
    // end.
    setRosterIsFinished(toInt(rid), true);
    const int next = getRosterIsNotFinished();
    if (next != -1) {
        getGroupsByPage_fromRestful(std::to_string(next), 0);
        return;
    }
    slothjson::ROkError_t done = result;
    done.isok = true;
    // The notice covers all books of the load, hence "-1" instead of the id of the book that
    // happened to be last.
    pushRosterFinishedMsg("-1", false, haveChange(), done);
}

// Writes the book's finish mark into the store, together with whether the load succeeded. The
// progress map is a separate record that lives only in memory and ends with this object.
void RRtcRostersMgrBusiness::updateRosterDBFinishes(const std::string &rid, bool fromDev,
                                                    bool changed,
                                                    const slothjson::ROkError_t &result)
{
    if (const auto store = getRosterDataBaseTableV2())
        store->updateRosterFinishes(rid, fromDev, changed, result.isok);
}

// ---------------------------------------------------------------- reload

void RRtcRostersMgrBusiness::reloadRoster()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::reloadRoster::thred ID: {0}", threadId());
    // A reload counts as a change from the start, so its notices announce one.
    setHaveChange(true);
    // On the roster thread, behind the answers of the load it retries; it
    // ends with the manager's threads.
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getRestfulRosterThread() : nullptr;
    if (!thread)
        return;
    const auto header =
        RMessageTool::make_msg_header("addressbookplugin", RTopic::kRrazuvodaRrostersReload,
                                      "razuvoda", "addressbookplugin", 0, 1);
    // The topic alone starts the work, so no data is sent. When the roster thread reaches the
    // entry, restfulResult is called with "reloadRosterStart", and the reload proper begins there.
    thread->addRequst(RMessageTool::make_msg(header, std::string()));
}

// Resets percent and error flag, removes the incomplete books from store and progress map, and
// asks for the book list anew. updateRosters then takes over as in any full load.
void RRtcRostersMgrBusiness::reloadRosterStart()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::reloadRosterStart::thred ID: {0}", threadId());
    pushRosterLoadPercentMsg(0);
    if (m_state)
        m_state->setIsRosterLoadError(false);
    // A copy of the list, taken before anything is dropped, so clearing the state's own list at
    // the end does not affect the loop.
    const std::list<std::string> failed =
        m_state ? m_state->getRosterIsLoadFailedList() : std::list<std::string>();
    const auto store = getRosterDataBaseTableV2();
    std::vector<int> drop;
    for (const std::string &rid : failed)
        drop.push_back(toInt(rid));
    // The recorded failures come first; unfinished books are dropped only when there are none.
    // With books 1 finished, 2 and 3 open, and 3 recorded as failed, only 3 is dropped. With
    // nothing recorded, 2 and 3 are.
    if (failed.empty()) {
        // Only the books whose load did not finish: a finished one stays.
        for (const auto &[id, finished] : progress())
            if (!finished)
                drop.push_back(id);
    }
    for (int id : drop) {
        // Both records are removed together: a book left in the map alone would be loaded again
        // even if the new list no longer contains it.
        removeRosterId(id);
        if (store)
            store->removeRoster(std::to_string(id));
    }
    getAllBooks_fromRestful();
    // Clearing after the request is in order here, unlike in getRosters_fromRestful: this runs on
    // the roster thread itself, so the answers to the request just queued are handled later.
    if (m_state)
        m_state->clearRosterFailedList();
}

// ---------------------------------------------------------------- bus handlers

RMessageResponse_t RRtcRostersMgrBusiness::getRosters(const RMessage_t *msg)
{
    // Without a message there is no header to answer to, so the reply is built on an empty one.
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    bool sent = false;
    {
        // Both flags are read under one lock, so the log line shows a pair that belongs together.
        // The block ends before the calls below, some of which take m_lock themselves.
        RMutexLocker lock(m_lock);
        rtraceLog(2,
                  "RRtcRostersMgrBusiness::getRosters::start:m_bRosterHaveChange:{0},"
                  "m_bSendPushMsg:{1}",
                  m_bRosterHaveChange, m_bSendPushMsg);
        sent = m_bSendPushMsg;
    }
    // The reply for everything not served: no cache, unreadable data, or a request type without a
    // case below. The cases that are served replace it with a 100.
    RMessageResponse_t reply = RMessageTool::make_code_response(*msg, 104, std::string());
    slothjson::RRosters_Request_t req;
    RRtc::RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(msg->data, req))
        return reply;
    switch (req.request_type) {
    case 0:
        // Until a first finish has been announced, a load may still be running, and a second one
        // would get in its way. The caller gets a 100 either way; the books themselves come with
        // the later messages.
        if (sent) {
            // The store is read only when the cache holds no books. Books in either place mean
            // that the differences are enough; with none, getRosters(true) lets the store decide
            // between full and incremental.
            bool have = !c->selectRostersV2().empty();
            if (!have) {
                const auto store = getRosterDataBaseTableV2();
                have = store && !store->getRosters_forCache().empty();
            }
            if (have)
                getRosters_fromRestful(false);
            else
                getRosters(true);
        }
        reply = RMessageTool::make_code_response(*msg, 100, std::string());
        break;
    case 1:
        reply = RMessageTool::make_code_response(*msg, 100, encoded(c->selectAllGroups()));
        break;
    case 2:
        reply = RMessageTool::make_code_response(*msg, 100, encoded(c->selectAllMembers()));
        break;
    case 3: {
        // The cached list does not have to know who is logged in, so the user's id is filled in
        // from the login answer on the way out.
        slothjson::RRosters_Response_t rosters = c->selectRostersRemoveAttendees();
        rosters.rosters.currentUserId = c->selectRestfulLoginRsp().suid;
        reply = RMessageTool::make_code_response(*msg, 100, encoded(rosters));
        break;
    }
    default:
        break;
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::getRosters:end");
    return reply;
}

RMessageResponse_t RRtcRostersMgrBusiness::getMembers(const RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    slothjson::RRosterGroupItem_Request_t req;
    RRtc::RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    // The older one-answer list as the cache keeps it; the paged books live
    // in the store, which the address-book facade reads.
    return RMessageTool::make_code_response(
        *msg, 100, encoded(c->selectMembersByGroupId(req.roster_id, req.groupid)));
}

// The data is decoded only to refuse an unreadable request early. The message then goes on with
// its own header, and the reply below is a mere receipt; the details follow later through
// updateMemberDetail.
RMessageResponse_t RRtcRostersMgrBusiness::getMembersDetailInfo(const RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    slothjson::RRosterMember_Request_t req;
    if (!slothjson::load_from_string(msg->data, req))
        return RMessageTool::make_code_response(*msg, 104, std::string());
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    if (RRtc::RRestfulThread *thread = ctrl ? ctrl->getRestfulThread() : nullptr)
        thread->addRequst(RMessageTool::make_msg(msg->header, msg->data));
    return RMessageTool::make_code_response(*msg, 100, std::string());
}

// Forwards the message to the long-timer thread under its own header. The direct reply is 104
// without data in every case, so callers must wait for the answer that restfulResult passes on as
// "updateDictionaryInfo".
RMessageResponse_t RRtcRostersMgrBusiness::getDictionaryinfo(const RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(RMessage_t(), 104, std::string());
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    if (RRtc::RRestfulThread *thread = ctrl ? ctrl->getLongTimerRestfulThread() : nullptr)
        thread->addRequst(RMessageTool::make_msg(msg->header, msg->data));
    return RMessageTool::make_code_response(*msg, 104, std::string());
}

// ---------------------------------------------------------------- terminals

std::shared_ptr<RRtcDataBaseTableForTerminal> RRtcRostersMgrBusiness::getTerminalTable()
{
    // No fallback to the login's store: during a link meeting the terminals are those of the
    // link's manager or none. The callers handle a null table.
    return tableOf<RRtcDataBaseTableForTerminal>(sessionManager(false), [](RRtcDataBaseManager &m) {
        return m.terminalRosterDataBase() ? m.terminalRosterDataBase()->getTerminalTable()
                                          : nullptr;
    });
}

// Both switches must be on, the one for inviting and the one for terminals. The options are
// decoded from the cached text on each call, so a change there takes effect at once; missing or
// unreadable options count as off.
bool RRtcRostersMgrBusiness::terminalsEnabled()
{
    slothjson::RInviteOptions_t options;
    if (!cache() || !slothjson::load_from_string(cache()->selectInviteOptionsStr(0), options))
        return false;
    return options.enabled && options.terminal_enabled;
}

// Asks for the whole terminal list. The action travels in the header and decides what
// updateTermitIds does with the answer: 1 replaces the stored terminals, any other value inserts
// them.
void RRtcRostersMgrBusiness::sendTerminalList(int action)
{
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getLongTimerRestfulThread() : nullptr;
    if (!thread)
        return;
    slothjson::RRosters_Request_t req;
    const auto header = RMessageTool::make_msg_header(
        "davevo", RTopic::kConferencesSchedulemeetingTerminals, "razuvoda", "client", 0, action);
    thread->addRequst(RMessageTool::make_msg(header, encoded(req)));
}

void RRtcRostersMgrBusiness::getTerminals(bool load)
{
    // False means that nothing is to be loaded at all. After this test the parameter is reused for
    // the store's answer.
    if (!load)
        return;
    // True from the store leads to the increments, false to a full list that replaces the stored
    // one. Without a table the value stays true and the increments are tried.
    if (const auto table = getTerminalTable())
        load = table->getAllTerminalEnable();
    if (load)
        getIncreaseTermitList();
    else
        UpdateTermitList();
}

void RRtcRostersMgrBusiness::getTermitListFromRestful()
{
    sendTerminalList(0);
}

// Builds one request with an entry for each known terminal book. It falls back to the whole list
// when no books are known or when the store has no time stamp to start from.
void RRtcRostersMgrBusiness::getIncreaseTermitList()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getIncreaseTermitList thred ID: {0}", threadId());
    if (!cache())
        return;
    slothjson::RRosters_Response_t list = cache()->selectTermitss();
    // The stored list is preferred to the cached one, which serves only when there is no table.
    const auto table = getTerminalTable();
    if (table)
        list.rosters = table->getTerminals();
    if (list.rosters.rosters.empty()) {
        getTermitListFromRestful();
        return;
    }
    slothjson::RRosterDevRequests_t wrapper;
    for (const auto &book : list.rosters.rosters) {
        slothjson::RRosterGroupItem_Request_t item;
        item.roster_id = book.roster_options.roster_id;
        if (table) {
            item.timestamp_group = table->getTimeStampByType(0);
            item.timestamp_member = table->getTimeStampByType(1);
            // An empty member time is filled from the group time: group "100" and member "" send
            // "100" for both. The opposite case, a member time without a group time, is sent as it
            // is.
            if (item.timestamp_member.empty() && !item.timestamp_group.empty())
                item.timestamp_member = item.timestamp_group;
            // Nothing tells how new the stored books are: the whole list.
            if (item.timestamp_group.empty() && item.timestamp_member.empty()) {
                // Returning here drops the entries collected so far, since the whole list covers
                // their books as well.
                getTermitListFromRestful();
                return;
            }
        }
        item.ui_Options.pageSize = "500";
        wrapper.roser_dev_requst.push_back(item);
    }
    sendTerminalIncrements(wrapper);
}

// All books travel in one message, so one answer brings the changes of them all to
// updateIncreaseTerminal.
void RRtcRostersMgrBusiness::sendTerminalIncrements(const slothjson::RRosterDevRequests_t &requests)
{
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getLongTimerRestfulThread() : nullptr;
    if (!thread)
        return;
    const auto header = RMessageTool::make_msg_header(
        "davevo", RTopic::kConferencesSchedulemeetingTerminalsdev, "razuvoda", "client", 0, 0);
    thread->addRequst(RMessageTool::make_msg(header, encoded(requests)));
}

void RRtcRostersMgrBusiness::UpdateTermitList()
{
    sendTerminalList(1);
}

// The cache is filled from the store first, because getIncreaseTermitList_V2 looks at the cached
// tree to choose between the whole list and the increments.
void RRtcRostersMgrBusiness::getTermitList()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getTermitList thred ID: {0}", threadId());
    if (const auto table = getTerminalTable())
        if (cache())
            cache()->updateTermitsss_V2(table->getTerminalsTreeData());
    getIncreaseTermitList_V2();
}

// Does the same job as getIncreaseTermitList, but takes its books from the cached tree instead of
// the store. Books without any time stamp are still sent as entries here.
void RRtcRostersMgrBusiness::getIncreaseTermitList_V2()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getIncreaseTermitList_V2 thred ID: {0}", threadId());
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getLongTimerRestfulThread() : nullptr;
    if (!cache() || !thread)
        return;
    const slothjson::RRostersMapData_t tree = cache()->selectTermitss_V2();
    // An empty tree leaves nothing to compare with, so the whole list is asked for with action 0,
    // which inserts rather than replaces.
    if (tree.datas.empty()) {
        sendTerminalList(0);
        return;
    }
    const auto table = getTerminalTable();
    slothjson::RRosterDevRequests_t wrapper;
    for (const auto &book : tree.rosters.list) {
        slothjson::RRosterGroupItem_Request_t item;
        item.roster_id = std::to_string(book.id);
        if (table) {
            item.timestamp_group = table->getTimeStampByType(0);
            item.timestamp_member = table->getTimeStampByType(1);
            if (item.timestamp_member.empty() && !item.timestamp_group.empty())
                item.timestamp_member = item.timestamp_group;
        }
        item.ui_Options.pageSize = "500";
        wrapper.roser_dev_requst.push_back(item);
    }
    sendTerminalIncrements(wrapper);
}

// Answers at once with the terminals at hand and then asks the service for changes. Those reach
// the caller later as a push, and only if they alter the tree. A null message gets no tree but
// still starts the request.
RMessageResponse_t RRtcRostersMgrBusiness::getTermitList(const RMessage_t *msg)
{
    RMessageResponse_t reply =
        RMessageTool::make_code_response(msg ? *msg : RMessage_t(), 104, std::string());
    if (!masterCtrl() || !cache())
        return reply;
    // Switched-off terminals have a code of their own, 103, so callers can tell this from a cache
    // or control that is not there. No request goes out in this case.
    if (!terminalsEnabled())
        return RMessageTool::make_code_response(msg ? *msg : RMessage_t(), 103, std::string());
    if (msg) {
        slothjson::RRostersMapData_t tree = cache()->selectTermitss_V2();
        // On an empty cache the store is asked, and its tree is cached only if it holds something.
        // The request at the end benefits too, since it reads its books from that same cache.
        if (tree.datas.empty()) {
            if (const auto table = getTerminalTable()) {
                tree = table->getTerminalsTreeData();
                if (!tree.datas.empty())
                    cache()->updateTermitsss_V2(tree);
            }
        }
        reply = RMessageTool::make_code_response(*msg, 100, encoded(tree));
    }
    getIncreaseTermitList_V2();
    return reply;
}

// Takes in a whole terminal list: stores it, rebuilds the tree from the store, caches that tree
// and pushes it. A failed or unreadable answer changes nothing.
void RRtcRostersMgrBusiness::updateTermitIds(const RMessageResponse_t &answer)
{
    slothjson::RRosters_Response_t list;
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, list))
        return;
    slothjson::RRostersMapData_t tree;
    if (const auto table = getTerminalTable()) {
        // The replacing list removes and inserts in one transaction: a failed
        // insert keeps the books that were stored.
        const bool stored = answer.header.action == 1 ? table->replaceTerminals(list.rosters)
                                                      : table->insertTerminals(list.rosters);
        // The finish marks are set only after a successful write, as they declare a book complete.
        if (stored)
            for (const auto &book : list.rosters.rosters)
                table->updateTerminalFinishes(book.roster_options.roster_id);
        // Read back from the store instead of built from the answer, so cache and push show what
        // is really stored, also when the write failed.
        tree = table->getTerminalsTreeData();
    }
    if (cache())
        cache()->updateTermitsss_V2(tree);
    if (!tree.rosters.list.empty() && masterCtrl())
        masterCtrl()->push_msg(
            RMessageTool::make_msg(RMessageTool::make_reply_header(answer.header), encoded(tree)));
}

// Applies terminal changes to the store and publishes the new tree, but only if it differs from
// the one in the cache.
void RRtcRostersMgrBusiness::updateIncreaseTerminal(const RMessageResponse_t &answer)
{
    slothjson::RRosters_Response_t list;
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, list) ||
        list.rosters.rosters.empty() || !cache())
        return;
    // Taken before the update, as text, so the two trees can be compared whole without a
    // comparison for each record type. Both sides go through the same encoder, so equal trees give
    // equal text.
    const std::string before = encoded(cache()->selectTermitss_V2());
    const auto table = getTerminalTable();
    if (!table)
        return;
    table->updateTerminals(list.rosters);
    const slothjson::RRostersMapData_t tree = table->getTerminalsTreeData();
    // Nothing new for the listeners: neither the cache nor the bus is touched, which spares the
    // receivers a needless rebuild.
    if (encoded(tree) == before)
        return;
    cache()->updateTermitsss_V2(tree);
    if (masterCtrl())
        masterCtrl()->push_msg(
            RMessageTool::make_msg(RMessageTool::make_reply_header(answer.header), encoded(tree)));
}

void RRtcRostersMgrBusiness::update_invite(const RMessage_t *) {}

// Builds the invitation requests without sending them: none if the message does not read, one in
// the normal case, and a second one when isCallOnLine is set.
std::vector<RMessage_t> RRtcRostersMgrBusiness::inviteRequests(const RMessage_t &msg,
                                                               RRtc::RRazUvodaCache &c)
{
    std::vector<RMessage_t> requests;
    slothjson::RInviteMembers_t invite;
    if (!slothjson::load_from_string(msg.data, invite))
        return requests;
    std::string ids;
    // Joins the ids with commas and no trailing one: participants 5 and 7 give "5,7", and an empty
    // list gives an empty text.
    for (const auto &p : invite.memberlist_t.rparticipants_t.participants)
        ids += (ids.empty() ? "" : ",") + std::to_string(p.id);
    slothjson::RSandripInviteReq_t req;
    req.invite_t.appid = c.selectRestfulLoginReq().appid;
    req.invite_t.token = c.selectRestfulLoginRsp().token;
    req.invite_t.confId = c.selectRestfulJoinMeetingRsp().confid;
    req.invite_t.secretKey = RRtc::RRazUvodaRestfulBusiness::kDefaultVersionKey;
    req.invite_t.terName = invite.memberlist_t.username;
    req.invite_t.msgType = invite.invite_type;
    // The same ids go into one of two fields: option 1 fills the rooms, option 2 the participants.
    // Any other value leaves both as they were, and the request then names nobody.
    const int option = invite.memberlist_t.invitationuioption_t.parorter;
    if (option == 1)
        req.invite_t.rooms = ids;
    else if (option == 2)
        req.invite_t.participants = ids;
    req.sendMsg = "1";
    // The caller's own header is kept, so the answer can be led back to whoever sent the
    // invitation.
    requests.push_back(RMessageTool::make_msg(msg.header, encoded(req)));
    if (!invite.isCallOnLine)
        return requests;
    // The second request needs the meeting's password and company besides its id, all from the
    // answer to the join. App id and token are taken over from the first request, so the two
    // cannot differ.
    const slothjson::RSandripJoinMeetingRsp_t joined = c.selectRestfulJoinMeetingRsp();
    slothjson::RSandripInviteOnLineReq_t online;
    online.msgType = invite.invite_type;
    online.confId = joined.confid;
    online.confPws = joined.confpwd;
    online.appid = req.invite_t.appid;
    online.token = req.invite_t.token;
    online.secretKey = RRtc::RRazUvodaRestfulBusiness::kDefaultVersionKey;
    online.companyId = joined.companyid;
    // This one is sent on a topic of its own and so gets a new header instead of the caller's.
    requests.push_back(RMessageTool::make_msg(
        RMessageTool::make_client_msg_header(RTopic::kRestfulsInviteonline, 1), encoded(online)));
    return requests;
}

void RRtcRostersMgrBusiness::terminals_invite(const RMessage_t *msg)
{
    RRtc::RRazUvodaCache *c = cache();
    RRtc::RRtcMasterControl *ctrl = masterCtrl();
    RRtc::RRestfulThread *thread = ctrl ? ctrl->getRestfulThread() : nullptr;
    if (!msg || !c || !thread)
        return;
    // The requests are queued in the order they were built, the plain invitation before the online
    // one.
    for (const RMessage_t &request : inviteRequests(*msg, *c))
        thread->addRequst(request);
}

// Passes the data on undecoded, under a reply header made from the answer's own. That is why it
// can serve the member details and the dictionary alike.
void RRtcRostersMgrBusiness::updateMemberDetail(const RMessageResponse_t &answer,
                                                const RMessage_t &)
{
    if (masterCtrl())
        masterCtrl()->push_msg(
            RMessageTool::make_msg(RMessageTool::make_reply_header(answer.header), answer.data));
}

// The entry point for finished REST calls: the name picks the handler and must match exactly.
// Handlers that need to know the book or page also get the request, because they trust it over the
// answer. Unknown names are logged and otherwise ignored.
void RRtcRostersMgrBusiness::restfulResult(const std::string &call,
                                           const RMessageResponse_t &response,
                                           const RMessage_t &request)
{
    if (call == "updateRosters")
        updateRosters(response);
    else if (call == "updateRosterGroups")
        updateRosterGroups(response, request);
    else if (call == "updateRosterMembers")
        updateRosterMembers(response, request);
    else if (call == "updateMemberDetail" || call == "updateDictionaryInfo")
        updateMemberDetail(response, request);
    else if (call == "updateIncreaseRosterV2")
        updateIncreaseRosterV2(response);
    else if (call == "updateIncreaseGroups")
        updateIncreaseGroups(response, request);
    else if (call == "updateIncreaseMembers")
        updateIncreaseMembers(response, request);
    else if (call == "updateTermitIds")
        updateTermitIds(response);
    else if (call == "updateIncreaseTerminal")
        updateIncreaseTerminal(response);
    else if (call == "reloadRosterStart")
        reloadRosterStart();
    else if (call == "updateRosterIds")
        updateRosterIds(response);
    else if (call == "updateRosterAuthority")
        updateRosterAuthority(response);
    else if (call == "updatetRosterCount")
        updatetRosterCount(response, request);
    else
        rtraceLog(3, "RRtcRostersMgrBusiness::restfulResult: {0} is not served by this build",
                  call);
}

// ---------------------------------------------------------------- older list, limits, count

void RRtcRostersMgrBusiness::getAllRoster_fromRestful()
{
    // Asks for the older list, which comes in a single answer without pages and is handled by
    // updateRosterIds, apart from the paged load.
    slothjson::RRosters_Request_t req;
    req.request_type = 0;
    queue(RTopic::kRrazuvodaRrosters, encoded(req));
}

void RRtcRostersMgrBusiness::updateRosterIds(const RMessageResponse_t &answer)
{
    slothjson::RRosters_Response_t decoded;
    // A failed or unreadable answer leaves the cached list and the store as
    // they are, and nothing is pushed.
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, decoded)) {
        rtraceLog(3, "RRtcRostersMgrBusiness::updateRosterIds: answer {0} not applied",
                  answer.result.code);
        return;
    }
    // Starts from the cached list, so fields that this method does not set keep their values; the
    // books and the result are replaced below.
    slothjson::RRosters_Response_t published =
        cache() ? cache()->selectRosters() : slothjson::RRosters_Response_t();
    const bool linked = cache() && cache()->selectLinkMeetingState();
    if (const auto table = getRosterDataBaseTable()) {
        // The books are written and then read back, so what is published is the store's view and
        // not just this answer.
        table->insertRosters(decoded.rosters);
        published.rosters = table->getRosters();
        // In a link meeting the store may have nothing to show after the insert; the decoded books
        // are then published, so the meeting does not appear without a roster.
        if (linked && published.rosters.rosters.empty())
            published.rosters = decoded.rosters;
    } else {
        published.rosters = decoded.rosters;
    }
    published.result = decoded.result;
    const std::string data = encoded(published);
    // The cache is updated before the push, so a receiver that turns to the cache finds the same
    // list it was just sent.
    if (cache())
        cache()->updateRosters(published);
    if (masterCtrl())
        masterCtrl()->push_msg(
            RMessageTool::make_msg(RMessageTool::make_reply_header(answer.header), data));
}

void RRtcRostersMgrBusiness::getDifferentRoster_fromRestful()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getDifferentRoster_fromRestful start:");
    slothjson::RRosters_t walked =
        cache() ? cache()->selectRosters().rosters : slothjson::RRosters_t();
    const auto table = getRosterDataBaseTable();
    // In a link meeting the books come from the table of that session instead of the cached list.
    if (table && cache() && cache()->selectLinkMeetingState())
        walked = table->getRosters();
    slothjson::RRosterDevRequests_t requests;
    for (const slothjson::RRoster_t &book : walked.rosters) {
        slothjson::RRosterGroupItem_Request_t entry;
        entry.roster_id = book.roster_options.roster_id;
        if (table) {
            // The older table keeps its times for all books together, so every entry carries the
            // same two values. The paged requests, by contrast, use a time for each book.
            entry.timestamp_group = table->getTimeStampByType(0);
            entry.timestamp_member = table->getTimeStampByType(1);
        }
        entry.ui_Options.pageSize = "2000";
        requests.roser_dev_requst.push_back(entry);
    }
    queue(RTopic::kRrazuvodaRrostersDev, encoded(requests));
}

void RRtcRostersMgrBusiness::getRostersAuthority_fromRestful()
{
    rtraceLog(2, "RRtcRostersMgrBusiness::getRostersAuthority_fromRestful start");
    slothjson::RRostersNew_Request_t req;
    req.request_type = 0;
    // The last argument sends this request to the long-timer thread, so it does not queue behind
    // the pages of a running load.
    queue(RTopic::kRrazuvodaRrostersAuthority, encoded(req), true);
}

void RRtcRostersMgrBusiness::updateRosterAuthority(const RMessageResponse_t &answer)
{
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosterAuthority start");
    slothjson::ROkError_t result;
    // Failure is assumed until the limits have been taken, so each way out that does not take them
    // reports one.
    result.isok = false;
    slothjson::RBooksAuthority_Response_t limits;
    // The transfer's failure, or an answer that does not read: the limits
    // stay as they are.
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, limits)) {
        result.error.brief_reason = std::to_string(answer.result.code);
        pushRosterFinishedMsg("-1", false, haveChange(), result);
        return;
    }
    rtraceLog(2, "RRtcRostersMgrBusiness::updateRosterAuthority::isSuccess:{0}", limits.isSuccess);
    // Only a "200" that carries the limits is taken: "isSuccess" reads as true when left out,
    // and absent limits read as the widest ones, which would replace the stored limits.
    if (limits.code == "200" && limits.isSuccess && limits.has_addrbook) {
        // The store tells whether the new limits differ from the old, and that answer becomes the
        // change flag, true or false. Without a store the flag stays as it was.
        if (const auto store = getRosterDataBaseTableV2())
            setHaveChange(store->setRosterLimitOptions(limits.addrbook));
        // The limits were taken: a success, changed or not.
        result.isok = true;
    } else {
        result.error.brief_reason = limits.code;
    }
    pushRosterFinishedMsg("-1", false, haveChange(), result);
}

// The id goes out as text; updatetRosterCount later compares that text with the book named in the
// answer.
void RRtcRostersMgrBusiness::getRosterCount_fromRestful(int rid)
{
    slothjson::RRosterGroupItem_Request_t req;
    req.roster_id = std::to_string(rid);
    req.request_type = 0;
    queue(RTopic::kRrazuvodaRrostersCount, encoded(req));
}

// Uses the answer as a signal to load one book, after checking that it succeeded and concerns the
// book asked for.
void RRtcRostersMgrBusiness::updatetRosterCount(const RMessageResponse_t &answer,
                                                const RMessage_t &request)
{
    slothjson::RBooksCount_Response_t count;
    if (answer.result.code != 200 || !slothjson::load_from_string(answer.data, count) ||
        !count.isSuccess) {
        rtraceLog(3, "RRtcRostersMgrBusiness::updatetRosterCount: answer {0} starts nothing",
                  answer.result.code);
        return;
    }
    // The book is the one that was asked for, and the answer must be about
    // it: a count naming another book (or none) starts no load.
    slothjson::RRosterGroupItem_Request_t asked;
    if (!slothjson::load_from_string(request.data, asked) || count.bookId != asked.roster_id) {
        rtraceLog(3, "RRtcRostersMgrBusiness::updatetRosterCount: the answer is not about book {0}",
                  asked.roster_id);
        return;
    }
    // Only a book id as the service writes it: digits.
    const bool digits = !count.bookId.empty() && count.bookId.size() < 19 &&
                        count.bookId.find_first_not_of("0123456789") == std::string::npos;
    // An empty id, "-1" or "12a" stops here, as does anything of 19 characters or more.
    if (!digits)
        return;
    // Starts at the first group page; the usual handlers then load the members and close the book.
    getGroupsByPage_fromRestful(count.bookId, 0);
}

// Returns true at the first book that has both groups and members and whose id and name are also
// in the cached list. One such match is enough. Books without groups or without members are passed
// over, and an empty cache gives false.
bool RRtcRostersMgrBusiness::isNoChanged(const slothjson::RRosters_Response_t &rosters)
{
    const slothjson::RRosters_t cached =
        cache() ? cache()->selectRosters().rosters : slothjson::RRosters_t();
    for (const slothjson::RRoster_t &book : rosters.rosters.rosters) {
        if (book.groups.empty() || book.members.empty())
            continue;
        for (const slothjson::RRoster_t &kept : cached.rosters)
            if (kept.roster_options.roster_id == book.roster_options.roster_id &&
                kept.roster_options.roster_name == book.roster_options.roster_name)
                return true;
    }
    return false;
}

// ---------------------------------------------------------------- store queries

slothjson::RRosterListNew_t RRtcRostersMgrBusiness::getRostersFromDB_toUI()
{
    // Like the queries below, this reads the store directly on the calling thread and gives an
    // empty result when there is no store, so callers need no separate check.
    const auto store = getRosterDataBaseTableV2();
    return store ? store->getRosters(true) : slothjson::RRosterListNew_t();
}

slothjson::RRostersTreeData_t RRtcRostersMgrBusiness::getRostersTreeDataFromDB_toUI()
{
    const auto store = getRosterDataBaseTableV2();
    slothjson::RRostersTreeData_t tree =
        store ? store->getRostersTreeData() : slothjson::RRostersTreeData_t();
    // The user's own id is not part of the stored tree and is added from the login answer, even to
    // an empty tree.
    if (cache())
        tree.mysuid = cache()->selectRestfulLoginRsp().suid;
    return tree;
}

std::vector<slothjson::RRosterGroups_t>
RRtcRostersMgrBusiness::getSubGroupsByRosterIdAndParentIdFromDB_toUI(const std::string &rid,
                                                                     const int &pid,
                                                                     const bool &members)
{
    const auto store = getRosterDataBaseTableV2();
    return store ? store->getSubGroupsByRosterIdAndParentId(rid, pid, members)
                 : std::vector<slothjson::RRosterGroups_t>();
}

slothjson::RMemberListNew_t
RRtcRostersMgrBusiness::getMembersByRosterIdAndGroupIdFromDB_toUI(const std::string &rid,
                                                                  const int &gid)
{
    const auto store = getRosterDataBaseTableV2();
    if (!store)
        return slothjson::RMemberListNew_t();
    // A group id of -1 stands for the whole book.
    if (gid != -1)
        return store->getMembersByRosterIdAndGroupId(rid, gid, true);
    // For the whole book the members of all books are read and the one asked for is picked out.
    // find() is used so that an unknown id gives an empty list.
    const auto all = store->getAllMembers();
    const auto it = all.find(rid);
    return it == all.end() ? slothjson::RMemberListNew_t() : it->second;
}

slothjson::RSearchMembers_t
RRtcRostersMgrBusiness::getMembersByNameFromDB_toUI(const std::string &name, int)
{
    const auto store = getRosterDataBaseTableV2();
    return store ? store->searchMembers(name) : slothjson::RSearchMembers_t();
}

std::map<std::string, slothjson::RMemberListNew_t> RRtcRostersMgrBusiness::getAllMembers()
{
    const auto store = getRosterDataBaseTableV2();
    return store ? store->getAllMembers() : std::map<std::string, slothjson::RMemberListNew_t>();
}

} // namespace Zq::RAppBusiness
