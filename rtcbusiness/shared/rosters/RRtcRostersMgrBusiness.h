#pragma once

#include "messages/RGroupListNew_t.h"
#include "messages/RMemberListNew_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/ROkError_t.h"
#include "messages/RRosterDevRequests_t.h"
#include "messages/RRosterGroups_t.h"
#include "messages/RRosterListNew_t.h"
#include "messages/RRostersTreeData_t.h"
#include "messages/RRosters_Response_t.h"
#include "messages/RSearchMembers_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulSeams.h"
#include "rtcshared_export.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zq::RAppBusiness {

class RRtcDataBaseManager;
class RRtcDataBaseTableForRoster;
class RRtcDataBaseTableForRosterV2;
class RRtcDataBaseTableForTerminal;
class RRtcRosterLoadState;

// The address-book manager: loads the address books the user may see from
// the service into the local rosterV2 store, book after book, groups then
// members, page by page; tells the user interface how far it has come, when
// it has finished and when it failed; reloads; answers the user interface's
// address-book queries from the cache and the store.
//
// Threads: a load starts on the caller's thread (a REST thread after login,
// or a bus caller); every answer and the requests that follow it run on the
// roster request thread, and so does a reload. The progress map and the
// flags are under m_lock, never held while a request is queued or a push
// delivered.
class RTCSHARED_EXPORT RRtcRostersMgrBusiness : public RRtc::RRtcBusiness,
                                                public RRtc::RRestfulResultConsumer
{
public:
    // Entries of a page request and answer.
    static constexpr int kPageSize = 3000;

    RRtcRostersMgrBusiness(RRtc::RRtcBusinessConfig config, RRtcRosterLoadState *state);
    ~RRtcRostersMgrBusiness() override;
    RRtcRostersMgrBusiness(const RRtcRostersMgrBusiness &) = delete;
    RRtcRostersMgrBusiness &operator=(const RRtcRostersMgrBusiness &) = delete;

    std::string sign() override;

    // ---- bus handlers (caller's thread) ----
    virtual slothjson::RMessageResponse_t getRosters(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t getMembers(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t getMembersDetailInfo(const slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t getDictionaryinfo(const slothjson::RMessage_t *msg);
    // ---- terminal address book ----
    // After a password login: increments when the stored books are complete,
    // otherwise the replacing full list.
    void getTerminals(bool load);
    void UpdateTermitList();
    virtual void getTermitList();
    // Increments for the terminal books the terminal table holds, from the
    // table's own timestamps; the merging full list when it holds none or
    // cannot tell how new they are.
    virtual void getIncreaseTermitList();
    virtual slothjson::RMessageResponse_t getTermitList(const slothjson::RMessage_t *msg);
    void updateTermitIds(const slothjson::RMessageResponse_t &answer);
    void updateIncreaseTerminal(const slothjson::RMessageResponse_t &answer);
    // The invite options allow the terminal address book.
    bool terminalsEnabled();

    // Invitations from the invitation page: the service invitation, and the
    // "call online" one when asked, both on the general REST thread.
    virtual void update_invite(const slothjson::RMessage_t *msg);
    virtual void terminals_invite(const slothjson::RMessage_t *msg);
    // The service requests of an invitation body (`RInviteMembers_t`), in
    // the order they are queued: the invitation, then the "call online" one
    // when asked. None for a body that does not decode.
    static std::vector<slothjson::RMessage_t> inviteRequests(const slothjson::RMessage_t &msg,
                                                             RRtc::RRazUvodaCache &c);

    // Starts a load: differential when the store holds every address book
    // complete and `check` is true, full otherwise.
    void getRosters(bool check);
    // Queues a reload on the roster thread and returns at once.
    void reloadRoster();
    // The reload itself, on the roster thread.
    void reloadRosterStart();

    // ---- answers (roster thread) ----
    void updateRosters(const slothjson::RMessageResponse_t &answer);
    void updateRosterGroups(const slothjson::RMessageResponse_t &answer,
                            const slothjson::RMessage_t &request);
    void updateRosterMembers(const slothjson::RMessageResponse_t &answer,
                             const slothjson::RMessage_t &request);
    void updateMemberDetail(const slothjson::RMessageResponse_t &answer,
                            const slothjson::RMessage_t &request);
    void pushRosterLoadFailed();
    // The differential load: the book list, then per book its changed
    // groups, then its changed members page by page.
    void updateIncreaseRosterV2(const slothjson::RMessageResponse_t &answer);
    void updateIncreaseGroups(const slothjson::RMessageResponse_t &answer,
                              const slothjson::RMessage_t &request);
    void updateIncreaseMembers(const slothjson::RMessageResponse_t &answer,
                               const slothjson::RMessage_t &request);

    // ---- the older one-answer list, visibility limits, member count ----
    // Every book with its groups and members in one answer, kept in the
    // version-1 store (when there is one) and in the cache, and pushed.
    void getAllRoster_fromRestful();
    void updateRosterIds(const slothjson::RMessageResponse_t &answer);
    // The older incremental request: per cached book its two time stamps.
    void getDifferentRoster_fromRestful();
    // The address-book visibility limits, handed to the store; the finished
    // push tells whether they changed.
    void getRostersAuthority_fromRestful();
    void updateRosterAuthority(const slothjson::RMessageResponse_t &answer);
    // The member count of one book; a successful answer starts the paged
    // load of that book.
    void getRosterCount_fromRestful(int rid);
    void updatetRosterCount(const slothjson::RMessageResponse_t &answer,
                            const slothjson::RMessage_t &request);
    // Whether one of the books that has groups and members is already in
    // the cached list under the same id and name.
    bool isNoChanged(const slothjson::RRosters_Response_t &rosters);

    void restfulResult(const std::string &call, const slothjson::RMessageResponse_t &response,
                       const slothjson::RMessage_t &request) override;

    // ---- store queries for the user interface (caller's thread) ----
    slothjson::RRosterListNew_t getRostersFromDB_toUI();
    slothjson::RRostersTreeData_t getRostersTreeDataFromDB_toUI();
    std::vector<slothjson::RRosterGroups_t>
    getSubGroupsByRosterIdAndParentIdFromDB_toUI(const std::string &rid, const int &pid,
                                                 const bool &members);
    slothjson::RMemberListNew_t getMembersByRosterIdAndGroupIdFromDB_toUI(const std::string &rid,
                                                                          const int &gid);
    slothjson::RSearchMembers_t getMembersByNameFromDB_toUI(const std::string &name, int);
    std::map<std::string, slothjson::RMemberListNew_t> getAllMembers();

    // The progress map (ascending ids): -1 when every book is finished.
    int getRosterIsNotFinished() const ZQ_EXCLUDES(m_lock);
    void setRosterIsFinished(int id, bool finished) ZQ_EXCLUDES(m_lock);
    void removeRosterId(int id) ZQ_EXCLUDES(m_lock);
    std::map<int, bool> progress() const ZQ_EXCLUDES(m_lock);

private:
    void getRosters_fromRestful(bool all);
    void getAllBooks_fromRestful();
    void getGroupsByPage_fromRestful(const std::string &rid, int page);
    void getMembersByPage_fromRestful(const std::string &rid, int page);
    void getDifferentRosterV2_fromRestful();
    void getGroupsDev_fromRestful(const std::string &rid);
    void getMembersDev_fromRestful(const std::string &rid, int page);
    void bookComplete(const std::string &rid, const slothjson::ROkError_t &result);
    void updateRosterDBFinishes(const std::string &rid, bool fromDev, bool changed,
                                const slothjson::ROkError_t &result);
    void pushRosterLoadPercentMsg(const int &percent);
    void pushRosterFinishedMsg(const std::string &rid, bool fromDev, bool changed,
                               const slothjson::ROkError_t &result);
    void sendTerminalList(int action);
    void getTermitListFromRestful();
    void sendTerminalIncrements(const slothjson::RRosterDevRequests_t &requests);
    void getIncreaseTermitList_V2();
    std::shared_ptr<RRtcDataBaseTableForTerminal> getTerminalTable();
    void reportFailure(const std::string &rid, const slothjson::ROkError_t &result);
    void queue(const char *endpoint, const std::string &data, bool longTimer = false);
    void push(const char *endpoint, const char *to, const char *from, const std::string &data);
    bool haveChange() const ZQ_EXCLUDES(m_lock);
    void setHaveChange(bool changed) ZQ_EXCLUDES(m_lock);
    // The stores of the session's databases. Each handle keeps its database
    // manager alive, so an operation that holds it for its whole length is
    // safe from a login that replaces the manager on another thread.
    std::shared_ptr<RRtcDataBaseManager> sessionManager(bool rosterFallback);
    std::shared_ptr<RRtcDataBaseTableForRosterV2> getRosterDataBaseTableV2();
    // The version-1 store of the session's roster database; null when this
    // session's database has none (every login's database is version 2).
    std::shared_ptr<RRtcDataBaseTableForRoster> getRosterDataBaseTable();

    RRtcRosterLoadState *const m_state;
    mutable RMutex m_lock;
    std::map<int, bool> m_mapRosterIsFinished ZQ_GUARDED_BY(m_lock);
    bool m_bRosterHaveChange ZQ_GUARDED_BY(m_lock) = false;
    bool m_bSendPushMsg ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace Zq::RAppBusiness
