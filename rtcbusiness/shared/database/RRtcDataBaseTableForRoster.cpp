#include "rtcbusiness/shared/database/RRtcDataBaseTableForRoster.h"

#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/database/RRtcDataBase.h"
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"
#include "rtcbusiness/shared/database/private/RRtcStatement.h"

#include <algorithm>
#include <sstream>
#include <thread>

namespace Zq {
namespace RAppBusiness {

using namespace slothjson;

namespace {

bool keepsRow(int status)
{
    return status == 1 || status == 2;
}

// Clears the busy flag when a write ends, on every road out of it.
class BusyScope
{
public:
    explicit BusyScope(std::atomic<bool> &flag)
        : m_flag(flag)
    {
        m_flag.store(true);
    }
    ~BusyScope() { m_flag.store(false); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    std::atomic<bool> &m_flag;
};

std::string threadIdText()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}

RRosterGroup_t groupFromRow(RDbQuery *q)
{
    RRosterGroup_t g;
    g.groupId = q->r_value("gid");
    g.pid = q->r_value("pid");
    g.name = q->r_value("name");
    g.visibility = RStringUtil::stringToint(q->r_value("visibility"));
    g.status = RStringUtil::stringToint(q->r_value("status"));
    g.timestamp = q->r_value("timestamp");
    g.order_no = RStringUtil::stringToint(q->r_value("orderno"));
    return g;
}

void memberOptionsFromRow(RDbQuery *q, RRosterMember_t &m)
{
    RRosterMemberOptions_t &o = m.options;
    o.name = q->r_value("name");
    o.account = q->r_value("account");
    o.type = q->r_value("type");
    o.phone = q->r_value("phone");
    o.email = q->r_value("email");
    o.sculptureUrl = q->r_value("sculptureUrl");
    o.createdata = q->r_value("createdata");
    o.currentPage = q->r_value("currentPage");
    o.visibility = RStringUtil::stringToint(q->r_value("visibility"));
    o.status = RStringUtil::stringToint(q->r_value("status"));
    o.order_no = RStringUtil::stringToint(q->r_value("orderno"));
    m.timestamp = q->r_value("timestamp");
}

} // namespace

RRtcDataBaseTableForRoster::RRtcDataBaseTableForRoster(RRtcDataBase *owner)
    : RRtcDataBaseTable(owner)
{}

RRtcDataBaseTableForRoster::~RRtcDataBaseTableForRoster() = default;

std::string RRtcDataBaseTableForRoster::name() const
{
    return "roster";
}

void RRtcDataBaseTableForRoster::setMySuid(int) {}

RRtcDataBaseTableForRoster::Sql RRtcDataBaseTableForRoster::sql()
{
    Sql s;
    if (RRtcDataBase *owner = dataBase()) {
        s.connection = owner->connection();
        s.query = owner->query();
    }
    return s;
}

void RRtcDataBaseTableForRoster::sortGroups(std::vector<RRosterGroup_t> &groups)
{
    std::sort(groups.begin(), groups.end(), [](const RRosterGroup_t &a, const RRosterGroup_t &b) {
        if (a.pid == b.pid) {
            if (a.order_no != b.order_no)
                return a.order_no < b.order_no;
            return RStringUtil::stringToint(a.groupId) < RStringUtil::stringToint(b.groupId);
        }
        return RStringUtil::stringToint(a.pid) < RStringUtil::stringToint(b.pid);
    });
}

bool RRtcDataBaseTableForRoster::exists(RDbQuery *q, const std::string &statement,
                                        const std::string &rid, const std::string *key,
                                        const char *keyColumn, const std::string &failText)
{
    RRtcStatement st(q, statement);
    st.bind(rid);
    if (key)
        st.bind(*key);
    if (!st.exec()) {
        if (key)
            rtraceLog(4, failText, rid, *key, q->r_lastError());
        else
            rtraceLog(4, failText, rid, q->r_lastError());
        return false;
    }
    while (q->r_next()) {
        if (q->r_value("rid") == rid && (!key || q->r_value(keyColumn) == *key))
            return true;
    }
    return false;
}

std::string RRtcDataBaseTableForRoster::getTimeStampByType(int type)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s || m_busy.load())
        return std::string();
    bool ran = false;
    if (type == eTimeStampGroup)
        ran = s.query->r_exec(sqlSelectRosterGroupNewestFirst());
    else if (type == eTimeStampMember)
        ran = s.query->r_exec(sqlSelectRosterMemberNewestFirst());
    if (!ran) {
        rtraceLog(4, "RRtcDataBaseTableForRoster getTimeStampByType failed!!!, err:{0}",
                  s.query->r_lastError());
        return std::string();
    }
    if (s.query->r_first())
        return s.query->r_value("timestamp");
    return "0";
}

bool RRtcDataBaseTableForRoster::insertLinks(RDbQuery *q, const std::string &rid,
                                             const RRosterMember_t &m)
{
    for (const RRosterGroup_t &g : m.groups)
        if (!RRtcStatement(q, sqlInsertRosterGroupMember())
                 .bind(rid)
                 .bind(g.groupId)
                 .bind(m.member_id)
                 .exec())
            return false;
    return true;
}

namespace {

bool insertGroup(RDbQuery *q, const std::string &rid, const RRosterGroup_t &g, bool withOrderno)
{
    RRtcStatement st(q,
                     withOrderno ? sqlInsertRosterGroup() : sqlInsertRosterGroupWithoutOrderno());
    st.bind(g.groupId)
        .bind(rid)
        .bind(g.pid)
        .bind(g.name)
        .bind(g.visibility)
        .bind(g.status)
        .bind(g.timestamp);
    if (withOrderno)
        st.bind(g.order_no);
    return st.exec();
}

bool updateGroup(RDbQuery *q, const std::string &rid, const RRosterGroup_t &g, bool withOrderno)
{
    RRtcStatement st(q,
                     withOrderno ? sqlUpdateRosterGroup() : sqlUpdateRosterGroupWithoutOrderno());
    st.bind(g.pid).bind(g.name).bind(g.visibility).bind(g.status).bind(g.timestamp);
    if (withOrderno)
        st.bind(g.order_no);
    return st.bind(rid).bind(g.groupId).exec();
}

bool insertMember(RDbQuery *q, const std::string &rid, const RRosterMember_t &m)
{
    const RRosterMemberOptions_t &o = m.options;
    return RRtcStatement(q, sqlInsertRosterMember())
        .bind(m.member_id)
        .bind(rid)
        .bind(o.name)
        .bind(o.account)
        .bind(o.type)
        .bind(o.phone)
        .bind(o.email)
        .bind(o.sculptureUrl)
        .bind(o.createdata)
        .bind(o.currentPage)
        .bind(o.visibility)
        .bind(o.status)
        .bind(m.timestamp)
        .bind(o.order_no)
        .exec();
}

} // namespace

bool RRtcDataBaseTableForRoster::groupChange(RDbQuery *q, const std::string &rid,
                                             const RRosterGroup_t &g, bool insertStatusZero,
                                             bool retryWithoutOrderno, const char *failText,
                                             const char *retryText)
{
    const bool stored = exists(q, sqlSelectRosterGroupByRidAndGid(), rid, &g.groupId, "gid",
                               "RRtcDataBaseTableForRoster searchFromRosterGroupByRidAndGid "
                               "failed!!!, rid:{0}, gid:{1}, err:{2}");
    if (stored && !keepsRow(g.status)) {
        if (RRtcStatement(q, sqlDeleteRosterGroupByRidAndGid()).bind(rid).bind(g.groupId).exec())
            return true;
        rtraceLog(4, failText, q->r_lastError());
        return false;
    }
    if (!stored && !keepsRow(g.status) && !(insertStatusZero && g.status == 0)) {
        if (g.status != 3)
            // An unknown status for a group the file does not hold is passed over: one odd
            // entry must not block every later increment.
            rtraceLog(4,
                      "RRtcDataBaseTableForRoster skip group with unknown status, rid:{0}, "
                      "gid:{1}, status:{2}",
                      rid, g.groupId, g.status);
        return true;
    }
    auto write = [&](bool withOrderno) {
        return stored ? updateGroup(q, rid, g, withOrderno) : insertGroup(q, rid, g, withOrderno);
    };
    if (write(true))
        return true;
    rtraceLog(4, failText, q->r_lastError());
    if (retryWithoutOrderno && write(false))
        return true;
    if (retryWithoutOrderno)
        rtraceLog(4, retryText, q->r_lastError());
    return false;
}

bool RRtcDataBaseTableForRoster::memberChange(RDbQuery *q, const std::string &rid,
                                              const RRosterMember_t &m, const char *const texts[3])
{
    const int status = m.options.status;
    const bool stored = exists(q, sqlSelectRosterMemberByRidAndMid(), rid, &m.member_id, "mid",
                               "RRtcDataBaseTableForRoster searchFromRosterMemberByRidAndMid "
                               "failed!!!, rid:{0}, mid:{1}, err:{2}");
    if (!stored && !keepsRow(status)) {
        if (status != 3)
            rtraceLog(4,
                      "RRtcDataBaseTableForRoster skip member with unknown status, rid:{0}, "
                      "mid:{1}, status:{2}",
                      rid, m.member_id, status);
        return true;
    }
    bool ok;
    if (!stored) {
        ok = insertMember(q, rid, m);
    } else if (keepsRow(status)) {
        const RRosterMemberOptions_t &o = m.options;
        ok = RRtcStatement(q, sqlUpdateRosterMember())
                 .bind(o.name)
                 .bind(o.account)
                 .bind(o.type)
                 .bind(o.phone)
                 .bind(o.email)
                 .bind(o.sculptureUrl)
                 .bind(o.createdata)
                 .bind(o.currentPage)
                 .bind(o.visibility)
                 .bind(o.status)
                 .bind(m.timestamp)
                 .bind(o.order_no)
                 .bind(rid)
                 .bind(m.member_id)
                 .exec();
    } else {
        ok =
            RRtcStatement(q, sqlDeleteRosterMemberByRidAndMid()).bind(rid).bind(m.member_id).exec();
    }
    if (!ok) {
        rtraceLog(4, texts[0], q->r_lastError());
        return false;
    }
    if (stored && !RRtcStatement(q, sqlDeleteRosterGroupMemberByRidAndMid())
                       .bind(rid)
                       .bind(m.member_id)
                       .exec()) {
        rtraceLog(4, texts[1], q->r_lastError());
        return false;
    }
    if (keepsRow(status) && !insertLinks(q, rid, m)) {
        rtraceLog(4, texts[2], q->r_lastError());
        return false;
    }
    return true;
}

bool RRtcDataBaseTableForRoster::insertRosters(const RRosterList_t &list)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    BusyScope busy(m_busy);
    rtraceLog(2, "RRtcDataBaseTableForRoster::insertRosters:r_transaction");
    if (!s.connection->r_transaction())
        return false;
    for (const auto &entry : list.roster_list) {
        if (entry.roster_id.empty())
            continue;
        if (!RRtcStatement(s.query, sqlInsertRoster())
                 .bind(entry.roster_id)
                 .bind(entry.roster_name)
                 .bind("0")
                 .bind(1)
                 .exec()) {
            rtraceLog(4,
                      "RRtcDataBaseTableForRoster::insertRosters insert data to roster failed!!! "
                      "err: {0}",
                      s.query->r_lastError());
            s.connection->r_rollback();
            return false;
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForRoster::insertRosters:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForRoster::insertRosters add data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    return true;
}

bool RRtcDataBaseTableForRoster::insertRosters(const RRosters_t &rosters)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    BusyScope busy(m_busy);
    rtraceLog(2, "RRtcDataBaseTableForRoster::insertRosters:r_transaction");
    if (!s.connection->r_transaction())
        return false;
    RDbQuery *q = s.query;
    auto fail = [&](const char *text) {
        rtraceLog(4, text, q->r_lastError());
        s.connection->r_rollback();
        return false;
    };
    for (const RRoster_t &r : rosters.rosters) {
        const std::string &rid = r.roster_options.roster_id;
        if (rid.empty())
            continue;
        if (!RRtcStatement(q, sqlInsertRoster())
                 .bind(rid)
                 .bind(r.roster_options.roster_name)
                 .bind("0")
                 .bind(1)
                 .exec())
            return fail("RRtcDataBaseTableForRoster::insertRosters insert data to roster failed!!! "
                        "err: {0}");
        for (const RRosterGroup_t &g : r.groups) {
            if (g.groupId.empty())
                continue;
            if (insertGroup(q, rid, g, true))
                continue;
            rtraceLog(4,
                      "RRtcDataBaseTableForRoster::insertRosters v2 insert data to rostergroup "
                      "failed!!! err: {0}",
                      q->r_lastError());
            if (!insertGroup(q, rid, g, false))
                return fail("RRtcDataBaseTableForRoster::insertRosters v1 insert data to "
                            "rostergroup failed!!! err: {0}");
        }
        for (const RRosterMember_t &m : r.members) {
            if (m.member_id.empty())
                continue;
            if (!insertMember(q, rid, m))
                return fail("RRtcDataBaseTableForRoster::insertRosters insert data to rostermember "
                            "failed!!! err: {0}");
            if (!insertLinks(q, rid, m))
                return fail("RRtcDataBaseTableForRoster::insertRosters insert data to "
                            "rostergroupmember failed!!! err: {0}");
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForRoster::insertRosters:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForRoster::insertRosters add data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    return true;
}

bool RRtcDataBaseTableForRoster::updateRosters(const RRosters_t &rosters)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    BusyScope busy(m_busy);
    rtraceLog(2, "RRtcDataBaseTableForRoster::updateRosters:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4, "RRtcDataBaseTableForRoster::updateRosters:err:{0}",
                  s.connection->r_lastError());
        return false;
    }
    RDbQuery *q = s.query;
    static const char *const texts[3] = {
        "RRtcDataBaseTableForRoster::updateRosters update data to rostermember failed!!! err: {0}",
        "RRtcDataBaseTableForRoster::updateRosters update data to roster_groupmember_data "
        "failed!!! err: {0}",
        "RRtcDataBaseTableForRoster::insertRosters insert data to rostergroupmember failed!!! err: "
        "{0}"};
    for (const RRoster_t &r : rosters.rosters) {
        const std::string &rid = r.roster_options.roster_id;
        if (rid.empty())
            continue;
        const bool stored =
            exists(q, sqlSelectRosterByRid(), rid, nullptr, nullptr,
                   "RRtcDataBaseTableForRoster searchFromRosterByRid failed!!!, rid:{0}, err:{1}");
        const bool ok = stored ? RRtcStatement(q, sqlUpdateRoster())
                                     .bind(r.roster_options.roster_name)
                                     .bind("0")
                                     .bind(rid)
                                     .exec()
                               : RRtcStatement(q, sqlInsertRoster())
                                     .bind(rid)
                                     .bind(r.roster_options.roster_name)
                                     .bind("0")
                                     .bind(1)
                                     .exec();
        if (!ok) {
            rtraceLog(4,
                      "RRtcDataBaseTableForRoster::updateRosters update data to roster failed!!! "
                      "err: {0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return false;
        }
        for (const RRosterGroup_t &g : r.groups) {
            if (g.groupId.empty())
                continue;
            if (!groupChange(q, rid, g, false, true,
                             "RRtcDataBaseTableForRoster::updateRosters v2 update data to "
                             "rostergroup failed!!! err: {0}",
                             "RRtcDataBaseTableForRoster::updateRosters v1 update data to "
                             "rostergroup failed!!! err: {0}")) {
                s.connection->r_rollback();
                return false;
            }
        }
        for (const RRosterMember_t &m : r.members) {
            if (m.member_id.empty())
                continue;
            if (!memberChange(q, rid, m, texts)) {
                s.connection->r_rollback();
                return false;
            }
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForRoster::updateRosters:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRosterTableManager::insertRosters add data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    return true;
}

bool RRtcDataBaseTableForRoster::updateRostersGroups(const std::string &rid,
                                                     const std::vector<RRosterGroup_t> &groups)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    BusyScope busy(m_busy);
    rtraceLog(2, "RRtcDataBaseTableForRoster::updateRostersGroups:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4, "RRtcDataBaseTableForRoster::updateRostersGroups:err:{0}",
                  s.connection->r_lastError());
        return false;
    }
    for (const RRosterGroup_t &g : groups) {
        if (g.groupId.empty())
            continue;
        if (!groupChange(s.query, rid, g, true, false,
                         "RRtcDataBaseTableForRoster::updateRostersGroups update data to "
                         "rostergroup failed!!! err: {0}",
                         "")) {
            s.connection->r_rollback();
            return false;
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForRoster::updateRostersGroups:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRosterTableManager::updateRostersGroups add data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    return true;
}

bool RRtcDataBaseTableForRoster::updateRosterMembers(const std::string &rid,
                                                     const RMemberList_t &list)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    BusyScope busy(m_busy);
    rtraceLog(2, "RRtcDataBaseTableForRoster::updateRosters:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4, "RRtcDataBaseTableForRoster::updateRosters:err:{0}",
                  s.connection->r_lastError());
        return false;
    }
    static const char *const texts[3] = {
        "RRtcDataBaseTableForRoster::updateRosters update data to rostermember failed!!! err: {0}",
        "RRtcDataBaseTableForRoster::updateRosters update data to roster_groupmember_data "
        "failed!!! err: {0}",
        "RRtcDataBaseTableForRoster::insertRosters insert data to rostergroupmember failed!!! err: "
        "{0}"};
    for (const RRosterMember_t &m : list.member_list) {
        if (m.member_id.empty())
            continue;
        if (!memberChange(s.query, rid, m, texts)) {
            s.connection->r_rollback();
            return false;
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForRoster::updateRosters:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRosterTableManager::insertRosters add data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    return true;
}

bool RRtcDataBaseTableForRoster::updateRosterMember(const std::string &rid,
                                                    const RRosterMember_t &member)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    BusyScope busy(m_busy);
    rtraceLog(2, "RRtcDataBaseTableForRoster::updateRosterMember:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4, "RRtcDataBaseTableForRoster::updateRosterMember:err:{0}",
                  s.connection->r_lastError());
        return false;
    }
    static const char *const texts[3] = {"RRtcDataBaseTableForRoster::updateRosterMember update "
                                         "data to rostermember failed!!! err: {0}",
                                         "RRtcDataBaseTableForRoster::updateRosterMember update "
                                         "data to roster_groupmember_data failed!!! err: {0}",
                                         "RRtcDataBaseTableForRoster::updateRosterMember insert "
                                         "data to rostergroupmember failed!!! err: {0}"};
    if (!memberChange(s.query, rid, member, texts)) {
        s.connection->r_rollback();
        return false;
    }
    rtraceLog(0, "RRtcDataBaseTableForRoster::updateRosterMember:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRosterTableManager::updateRosterMember add data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    return true;
}

bool RRtcDataBaseTableForRoster::removeRoster(const std::string &rid)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    RDbQuery *q = s.query;
    rtraceLog(2, "RRtcDataBaseTableForRoster::removeRoster:r_transaction");
    if (!s.connection->r_transaction()) {
        rtraceLog(4, "RRtcDataBaseTableForRoster::updateRosters:err:{0}",
                  s.connection->r_lastError());
        return false;
    }
    struct Step
    {
        const std::string &select;
        const std::string &remove;
        const char *table;
    };
    const Step steps[] = {
        {sqlSelectRosterByRid(), sqlDeleteRosterByRid(), "roster"},
        {sqlSelectRosterGroupByRid(), sqlDeleteRosterGroupByRid(), "rostergroup"},
        {sqlSelectRosterMemberByRid(), sqlDeleteRosterMemberByRid(), "rostermember"},
        {sqlSelectRosterGroupMemberByRid(), sqlDeleteRosterGroupMemberByRid(),
         "rostergroupmember"}};
    for (const Step &step : steps) {
        if (!exists(q, step.select, rid, nullptr, nullptr,
                    std::string("RRtcDataBaseTableForRoster search ") + step.table +
                        " failed!!!, rid:{0}, err:{1}"))
            continue;
        if (!RRtcStatement(q, step.remove).bind(rid).exec()) {
            rtraceLog(4,
                      std::string("RRtcDataBaseTableForRoster::removeRoster remove data from ") +
                          step.table + " failed!!! err: {0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return false;
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForRoster::removeRoster:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRosterTableManager::removeRoster remove data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    return true;
}

// ---- reads -----------------------------------------------------------------------------------

std::vector<std::string> RRtcDataBaseTableForRoster::getAllRosterId()
{
    RRecursiveMutexLocker lock(m_lock);
    std::vector<std::string> ids;
    Sql s = sql();
    if (!s)
        return ids;
    if (!s.connection->r_transaction()) {
        rtraceLog(
            4, "RRtcDataBaseTableForRoster::getAllRosterId(): pDbBroker->r_transaction() err:{0}",
            s.connection->r_lastError());
        return ids;
    }
    if (!s.query->r_exec(sqlSelectAllRosters())) {
        rtraceLog(4, "RRtcDataBaseTableForRoster::getAllRosterId() failed!!!, err:{0}",
                  s.query->r_lastError());
        s.connection->r_rollback();
        return ids;
    }
    while (s.query->r_next()) {
        const std::string rid = s.query->r_value("rid");
        if (!rid.empty())
            ids.push_back(rid);
    }
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForRoster::getAllRosterId() commit failed!!!");
        s.connection->r_rollback();
    }
    return ids;
}

RRosters_t RRtcDataBaseTableForRoster::getRosters()
{
    return getRosters_V2();
}

RRosters_t RRtcDataBaseTableForRoster::getRosters_V2()
{
    RRecursiveMutexLocker lock(m_lock);
    RRosters_t result;
    Sql s = sql();
    if (!s)
        return result;
    RDbQuery *q = s.query;
    rtraceLog(2, "RRtcDataBaseTableForRoster::getRosters:r_transaction::thred ID: {0}",
              threadIdText());
    bool inTransaction = s.connection->r_transaction();
    if (inTransaction) {
        if (!q->r_exec(sqlSelectAllRosters())) {
            rtraceLog(4, "RRtcDataBaseTableForRoster get roster failed!!!, err:{0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return result;
        }
        while (q->r_next()) {
            RRoster_t r;
            r.roster_options.roster_id = q->r_value("rid");
            r.roster_options.roster_name = q->r_value("name");
            if (!r.roster_options.roster_id.empty())
                result.rosters.push_back(r);
        }
        for (RRoster_t &r : result.rosters) {
            const std::string &rid = r.roster_options.roster_id;
            if (!RRtcStatement(q, sqlSelectRosterGroupByRid()).bind(rid).exec()) {
                rtraceLog(4,
                          "RRtcDataBaseTableForRoster::getRosters read rostergroup table "
                          "failed!!!, err:{0}",
                          q->r_lastError());
                s.connection->r_rollback();
                return result;
            }
            std::vector<RRosterGroup_t> groups;
            while (q->r_next())
                groups.push_back(groupFromRow(q));
            sortGroups(groups);
            r.groups.insert(r.groups.end(), groups.begin(), groups.end());
            bool withOrder = true;
            if (!RRtcStatement(q, sqlSelectRosterMembersJoined()).bind(rid).exec()) {
                rtraceLog(4,
                          "RRtcDataBaseTableForRoster v2 get rostermember table failed!!!, err:{0}",
                          q->r_lastError());
                if (inTransaction)
                    s.connection->r_rollback();
                inTransaction = false;
                withOrder = false;
                if (!RRtcStatement(q, sqlSelectRosterMembersJoinedWithoutOrderno())
                         .bind(rid)
                         .exec()) {
                    rtraceLog(
                        4,
                        "RRtcDataBaseTableForRoster v1 get rostermember table failed!!!, err:{0}",
                        q->r_lastError());
                    return result;
                }
            }
            std::size_t made = 0;
            while (q->r_next()) {
                RRosterMember_t m;
                m.member_id = q->r_value("mid");
                memberOptionsFromRow(q, m);
                const std::string gid = q->r_value("rostergid");
                if (!gid.empty()) {
                    RRosterGroup_t g;
                    g.groupId = gid;
                    g.pid = q->r_value("rosterpid");
                    g.name = q->r_value("rostername");
                    g.visibility = RStringUtil::stringToint(q->r_value("rostervisibility"));
                    g.status = RStringUtil::stringToint(q->r_value("rosterstatus"));
                    g.timestamp = q->r_value("rostertimestamp");
                    g.order_no = RStringUtil::stringToint(withOrder ? q->r_value("rosterorderno")
                                                                    : std::string());
                    m.groups.push_back(g);
                }
                r.members.push_back(m);
                ++made;
            }
            rtraceLog(4, "RRtcDataBaseTableForRoster::getRosters member entries: {0}", made);
        }
        rtraceLog(2, "RRtcDataBaseTableForRoster::getRosters:r_commit");
        if (!s.connection->r_commit()) {
            rtraceLog(4, "RRtcDataBaseTableForRoster::getRosters() commit failed!!!");
            s.connection->r_rollback();
            return result;
        }
    }
    rtraceLog(4, "================================, member name: {0}", s.connection->r_lastError());
    return result;
}

RMemberList_t RRtcDataBaseTableForRoster::getRostersMemberByRidAndGid(const std::string &rid,
                                                                      const std::string &gid)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return RMemberList_t();
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectRosterGroupMemberMidByRidAndGid()).bind(rid).bind(gid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForRoster::getRostersMemberByRidAndGid search from "
                  "rostergroupmember failed!!!, err:{0}",
                  q->r_lastError());
        return RMemberList_t();
    }
    RMemberList_t result;
    while (q->r_next()) {
        RRosterMember_t m;
        m.member_id = q->r_value("mid");
        result.member_list.push_back(m);
    }
    for (RRosterMember_t &m : result.member_list) {
        if (!RRtcStatement(q, sqlSelectRosterGroupMemberByRidAndMid())
                 .bind(rid)
                 .bind(m.member_id)
                 .exec()) {
            rtraceLog(4,
                      "RRtcDataBaseTableForRoster::getRostersMemberByRidAndGid read "
                      "rostergroupmember failed!!!, err:{0}",
                      q->r_lastError());
            return RMemberList_t();
        }
        std::vector<RRosterGroup_t> groups;
        while (q->r_next()) {
            RRosterGroup_t g;
            g.groupId = q->r_value("gid");
            groups.push_back(g);
        }
        for (RRosterGroup_t &g : groups) {
            if (!RRtcStatement(q, sqlSelectRosterGroupByRidAndGid())
                     .bind(rid)
                     .bind(g.groupId)
                     .exec()) {
                rtraceLog(4,
                          "RRtcDataBaseTableForRoster::getRostersMemberByRidAndGid read "
                          "rostergroup failed!!!, err:{0}",
                          q->r_lastError());
                return RMemberList_t();
            }
            while (q->r_next()) {
                const std::string id = g.groupId;
                g = groupFromRow(q);
                g.groupId = id;
            }
        }
        sortGroups(groups);
        m.groups = groups;
        if (!RRtcStatement(q, sqlSelectRosterMemberByRidAndMid())
                 .bind(rid)
                 .bind(m.member_id)
                 .exec()) {
            rtraceLog(4,
                      "RRtcDataBaseTableForRoster::getRostersMemberByRidAndGid read rostermember "
                      "failed!!!, err:{0}",
                      q->r_lastError());
            return RMemberList_t();
        }
        while (q->r_next()) {
            memberOptionsFromRow(q, m);
            rtraceLog(4,
                      "RRtcDataBaseTableForRoster::getRostersMemberByRidAndGid get rostermember, "
                      "member id: {0}, member name: {1}",
                      m.member_id, m.options.name);
        }
    }
    result.total = 0;
    result.currentPage = 0;
    return result;
}

} // namespace RAppBusiness
} // namespace Zq
