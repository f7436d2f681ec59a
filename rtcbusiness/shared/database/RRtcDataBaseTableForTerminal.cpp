#include "rtcbusiness/shared/database/RRtcDataBaseTableForTerminal.h"

#include "brokers/RDbBroker.h"
#include "brokers/RDbQuery.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringUtil.h"
#include "rtcbusiness/shared/database/RRtcDataBase.h"
#include "rtcbusiness/shared/database/RRtcSqlStatements.h"
#include "rtcbusiness/shared/database/private/RRtcStatement.h"

#include <sstream>
#include <thread>

namespace Zq {
namespace RAppBusiness {

using namespace slothjson;

namespace {

std::string threadIdText()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}

bool keepsRow(int status)
{
    return status == 1 || status == 2;
}

} // namespace

RRtcDataBaseTableForTerminal::RRtcDataBaseTableForTerminal(RRtcDataBase *owner)
    : RRtcDataBaseTable(owner)
{}

RRtcDataBaseTableForTerminal::RRtcDataBaseTableForTerminal(
    const RRtcDataBaseTableForTerminal &other)
    : RRtcDataBaseTable(other)
{
    std::vector<std::string> ids = const_cast<RRtcDataBaseTableForTerminal &>(other).rosterIds();
    RRecursiveMutexLocker lock(m_lock);
    m_rosterIds = ids;
}

RRtcDataBaseTableForTerminal &
RRtcDataBaseTableForTerminal::operator=(const RRtcDataBaseTableForTerminal &other)
{
    if (this != &other) {
        RRtcDataBaseTable::operator=(other);
        std::vector<std::string> ids =
            const_cast<RRtcDataBaseTableForTerminal &>(other).rosterIds();
        RRecursiveMutexLocker lock(m_lock);
        m_rosterIds = ids;
    }
    return *this;
}

RRtcDataBaseTableForTerminal::~RRtcDataBaseTableForTerminal() = default;

std::string RRtcDataBaseTableForTerminal::name() const
{
    return "terminal";
}

void RRtcDataBaseTableForTerminal::setMySuid(int) {}

std::vector<std::string> RRtcDataBaseTableForTerminal::rosterIds()
{
    RRecursiveMutexLocker lock(m_lock);
    return m_rosterIds;
}

RRtcDataBaseTableForTerminal::Sql RRtcDataBaseTableForTerminal::sql()
{
    Sql s;
    RRtcDataBase *owner = dataBase();
    if (owner) {
        s.connection = owner->connection();
        s.query = owner->query();
    }
    return s;
}

// ---- existence checks ----------------------------------------------------------------------

namespace {

bool anyRowMatches(RDbQuery *q, const std::string &column, const std::string &value)
{
    while (q->r_next()) {
        if (q->r_value(column) == value)
            return true;
    }
    return false;
}

bool anyRowMatches2(RDbQuery *q, const std::string &c1, const std::string &v1,
                    const std::string &c2, const std::string &v2)
{
    while (q->r_next()) {
        if (q->r_value(c1) == v1 && q->r_value(c2) == v2)
            return true;
    }
    return false;
}

} // namespace

bool RRtcDataBaseTableForTerminal::searchFromTerminalByRid(RDbQuery *q, const std::string &rid)
{
    if (!q->r_exec(sqlSelectAllTerminals())) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal searchFromRosterByRid failed!!!, rid:{0}, err:{1}",
                  rid, q->r_lastError());
        return false;
    }
    return anyRowMatches(q, "rid", rid);
}

bool RRtcDataBaseTableForTerminal::searchFromTerminalGroupByRid(RDbQuery *q, const std::string &rid)
{
    if (!RRtcStatement(q, sqlSelectTerminalGroupByRid()).bind(rid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal searchFromRosterByRid failed!!!, rid:{0}, err:{1}",
                  rid, q->r_lastError());
        return false;
    }
    return anyRowMatches(q, "rid", rid);
}

bool RRtcDataBaseTableForTerminal::searchFromTerminalGroupMemberByRid(RDbQuery *q,
                                                                      const std::string &rid)
{
    if (!RRtcStatement(q, sqlSelectTerminalGroupMemberByRid()).bind(rid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal searchFromRosterByRid failed!!!, rid:{0}, err:{1}",
                  rid, q->r_lastError());
        return false;
    }
    return anyRowMatches(q, "rid", rid);
}

bool RRtcDataBaseTableForTerminal::searchFromTerminalMemberByRid(RDbQuery *q,
                                                                 const std::string &rid)
{
    if (!RRtcStatement(q, sqlSelectTerminalMemberByRid()).bind(rid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal searchFromRosterByRid failed!!!, rid:{0}, err:{1}",
                  rid, q->r_lastError());
        return false;
    }
    return anyRowMatches(q, "rid", rid);
}

bool RRtcDataBaseTableForTerminal::searchFromTerminalGroupByRidAndGid(RDbQuery *q,
                                                                      const std::string &rid,
                                                                      const std::string &gid)
{
    if (!RRtcStatement(q, sqlSelectTerminalGroupByRidAndGid()).bind(rid).bind(gid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal searchFromRosterGroupByRidAndGid failed!!!, "
                  "rid:{0}, gid:{1}, err:{2}",
                  rid, gid, q->r_lastError());
        return false;
    }
    return anyRowMatches2(q, "rid", rid, "gid", gid);
}

bool RRtcDataBaseTableForTerminal::searchFromTerminalGroupMemberByRidAndMid(RDbQuery *q,
                                                                            const std::string &rid,
                                                                            const std::string &mid)
{
    if (!RRtcStatement(q, sqlSelectTerminalGroupMemberByRidAndMid()).bind(rid).bind(mid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal selectRosterGroupMemberTableByRidAndMid failed!!!, "
                  "rid:{0}, mid:{1}, err:{2}",
                  rid, mid, q->r_lastError());
        return false;
    }
    return anyRowMatches2(q, "rid", rid, "mid", mid);
}

bool RRtcDataBaseTableForTerminal::searchFromTerminalMemberByRidAndMid(RDbQuery *q,
                                                                       const std::string &rid,
                                                                       const std::string &mid)
{
    if (!RRtcStatement(q, sqlSelectTerminalMemberByRidAndMid()).bind(rid).bind(mid).exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal searchFromRosterMemberByRidAndMid failed!!!, "
                  "rid:{0}, mid:{1}, err:{2}",
                  rid, mid, q->r_lastError());
        return false;
    }
    return anyRowMatches2(q, "rid", rid, "mid", mid);
}

// ---- reads -----------------------------------------------------------------------------------

bool RRtcDataBaseTableForTerminal::getAllTerminalEnable()
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    rtraceLog(2, "RRtcDataBaseTableForTerminal::getAllTerminalEnable:r_transaction");
    bool complete = true;
    if (!s.connection->r_transaction()) {
        rtraceLog(
            4,
            "RRtcDataBaseTableForTerminal::getAllTerminalEnable r_transaction failed!!!, err: {0}",
            s.query->r_lastError());
        return false;
    }
    if (!s.query->r_exec(sqlSelectAllTerminals())) {
        rtraceLog(
            4,
            "RRtcDataBaseTableForTerminal: getAllTerminalEnable search rostertable failed!!!, "
            "err:{0}",
            s.query->r_lastError());
        s.connection->r_rollback();
        return false;
    }
    // The list is rebuilt on every check, so ids do not pile up across calls.
    m_rosterIds.clear();
    while (s.query->r_next()) {
        const std::string rid = s.query->r_value("rid");
        if (!rid.empty())
            m_rosterIds.push_back(rid);
        if (s.query->r_valueInt("updatestate") == 1)
            complete = false;
    }
    s.connection->r_rollback();
    if (m_rosterIds.empty())
        return false;
    if (!complete) {
        // Rosters whose writing was never confirmed are removed once the read has ended, each
        // in a transaction of its own, so the next load starts from a clean table.
        const std::vector<std::string> ids = m_rosterIds;
        for (const std::string &rid : ids)
            removeTerminalRosterLocked(rid);
        m_rosterIds = ids;
    }
    return complete;
}

RRosters_t RRtcDataBaseTableForTerminal::getTerminals()
{
    RRecursiveMutexLocker lock(m_lock);
    RRosters_t result;
    Sql s = sql();
    if (!s)
        return result;
    rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminals:r_transaction::thred ID: {0}",
              threadIdText());
    if (!s.connection->r_transaction())
        return result;
    RDbQuery *q = s.query;
    if (!q->r_exec(sqlSelectAllTerminals())) {
        rtraceLog(4, "RRtcDataBaseTableForRoster get roster failed!!!, err:{0}", q->r_lastError());
        s.connection->r_rollback();
        return result;
    }
    while (q->r_next()) {
        RRoster_t roster;
        roster.roster_options.roster_id = q->r_value("rid");
        roster.roster_options.roster_name = q->r_value("name");
        if (!roster.roster_options.roster_id.empty())
            result.rosters.push_back(roster);
    }
    for (RRoster_t &roster : result.rosters) {
        const std::string &rid = roster.roster_options.roster_id;
        if (!RRtcStatement(q, sqlSelectTerminalGroupByRid()).bind(rid).exec()) {
            rtraceLog(4, "RRtcDataBaseTableForTerminal get rostergroup table failed!!!, err:{0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return result;
        }
        while (q->r_next()) {
            RRosterGroup_t g;
            g.groupId = q->r_value("gid");
            g.pid = q->r_value("pid");
            g.name = q->r_value("name");
            g.visibility = RStringUtil::stringToint(q->r_value("visibility"));
            g.status = RStringUtil::stringToint(q->r_value("status"));
            g.timestamp = q->r_value("timestamp");
            roster.groups.push_back(g);
        }
        if (!RRtcStatement(q, sqlSelectTerminalMembersJoined()).bind(rid).exec()) {
            rtraceLog(4, "RRtcDataBaseTableForRoster get rostermember table failed!!!, err:{0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return result;
        }
        while (q->r_next()) {
            RRosterMember_t m;
            m.member_id = q->r_value("mid");
            m.options.name = q->r_value("name");
            m.options.account = q->r_value("account");
            m.options.type = q->r_value("type");
            m.options.phone = q->r_value("phone");
            m.options.email = q->r_value("email");
            m.options.sculptureUrl = q->r_value("sculptureUrl");
            m.options.createdata = q->r_value("createdata");
            m.options.currentPage = q->r_value("currentPage");
            m.options.visibility = RStringUtil::stringToint(q->r_value("visibility"));
            m.options.status = RStringUtil::stringToint(q->r_value("status"));
            m.options.order_no = RStringUtil::stringToint(q->r_value("orderno"));
            m.timestamp = q->r_value("timestamp");
            const std::string gid = q->r_value("rostergid");
            if (!gid.empty()) {
                RRosterGroup_t g;
                g.groupId = gid;
                g.pid = q->r_value("rosterpid");
                g.name = q->r_value("rostername");
                g.visibility = RStringUtil::stringToint(q->r_value("rostervisibility"));
                g.status = RStringUtil::stringToint(q->r_value("rosterstatus"));
                g.timestamp = q->r_value("rostertimestamp");
                m.groups.push_back(g);
            }
            roster.members.push_back(m);
        }
    }
    rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminals:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForTerminal::getRosters() commit failed!!!");
        s.connection->r_rollback();
    }
    return result;
}

std::string RRtcDataBaseTableForTerminal::getTimeStampByType(int type)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return std::string();
    bool ran = false;
    if (type == eTimeStampGroup)
        ran = s.query->r_exec(sqlSelectTerminalGroupNewestFirst());
    else if (type == eTimeStampMember)
        ran = s.query->r_exec(sqlSelectTerminalMemberNewestFirst());
    if (!ran) {
        rtraceLog(4, "RRtcDataBaseTableForTerminal getTimeStampByType failed!!!, err:{0}",
                  s.query->r_lastError());
        return std::string();
    }
    if (s.query->r_first())
        return s.query->r_value("timestamp");
    return "0";
}

// ---- writes ----------------------------------------------------------------------------------

namespace {

bool insertGroup(RDbQuery *q, const std::string &rid, const RRosterGroup_t &g, int status)
{
    return RRtcStatement(q, sqlInsertTerminalGroup())
        .bind(g.groupId)
        .bind(rid)
        .bind(g.pid)
        .bind(g.name)
        .bind(g.visibility)
        .bind(status)
        .bind(g.timestamp)
        .bind(g.order_no)
        .exec();
}

bool insertMember(RDbQuery *q, const std::string &rid, const RRosterMember_t &m)
{
    const RRosterMemberOptions_t &o = m.options;
    return RRtcStatement(q, sqlInsertTerminalMember())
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

bool insertLinks(RDbQuery *q, const std::string &rid, const RRosterMember_t &m)
{
    for (const RRosterGroup_t &g : m.groups) {
        if (!RRtcStatement(q, sqlInsertTerminalGroupMember())
                 .bind(rid)
                 .bind(g.groupId)
                 .bind(m.member_id)
                 .exec())
            return false;
    }
    return true;
}

} // namespace

bool RRtcDataBaseTableForTerminal::deleteRosterRows(RDbQuery *q, const std::string &rid,
                                                    const char *operation)
{
    const std::string op = operation;
    struct Step
    {
        const std::string &statement;
        const char *table;
    };
    const Step steps[] = {{sqlDeleteTerminalByRid(), "roster"},
                          {sqlDeleteTerminalGroupByRid(), "rostergroup"},
                          {sqlDeleteTerminalMemberByRid(), "rostermember"},
                          {sqlDeleteTerminalGroupMemberByRid(), "rostergroupmember"}};
    for (const Step &step : steps) {
        if (!RRtcStatement(q, step.statement).bind(rid).exec()) {
            rtraceLog(4,
                      "RRtcDataBaseTableForTerminal::" + op + " remove data from " + step.table +
                          " failed!!! err: {0}",
                      q->r_lastError());
            return false;
        }
    }
    return true;
}

bool RRtcDataBaseTableForTerminal::insertRosterRows(RDbQuery *q, const RRoster_t &roster)
{
    const std::string &rid = roster.roster_options.roster_id;
    // A roster already stored under this id is replaced, not refused: the full list is the
    // truth, and a refusal would leave the stored copy stuck for good.
    if (!deleteRosterRows(q, rid, "insertTerminals"))
        return false;
    if (!RRtcStatement(q, sqlInsertTerminal())
             .bind(rid)
             .bind(roster.roster_options.roster_name)
             .bind("0")
             .bind(1)
             .exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal::insertTerminals insert data to roster failed!!! "
                  "err: {0}",
                  q->r_lastError());
        return false;
    }
    for (const RRosterGroup_t &g : roster.groups) {
        if (!insertGroup(q, rid, g, 1)) {
            rtraceLog(4,
                      "RRtcDataBaseTableForTerminal::insertTerminals insert data to rostergroup "
                      "failed!!! err: {0}",
                      q->r_lastError());
            return false;
        }
    }
    for (const RRosterMember_t &m : roster.members) {
        if (!insertMember(q, rid, m)) {
            rtraceLog(4,
                      "RRtcDataBaseTableForTerminal::insertTerminals insert data to rostermember "
                      "failed!!! err: {0}",
                      q->r_lastError());
            return false;
        }
        if (!insertLinks(q, rid, m)) {
            rtraceLog(4,
                      "RRtcDataBaseTableForTerminal::insertTerminals insert data to "
                      "rostergroupmember failed!!! err: {0}",
                      q->r_lastError());
            return false;
        }
    }
    return true;
}

bool RRtcDataBaseTableForTerminal::insertTerminals(const RRosters_t &rosters)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    rtraceLog(2, "RRtcDataBaseTableForTerminal::insertTerminals:r_transaction");
    if (!s.connection->r_transaction())
        return false;
    for (const RRoster_t &roster : rosters.rosters) {
        if (!insertRosterRows(s.query, roster)) {
            s.connection->r_rollback();
            return false;
        }
    }
    rtraceLog(2, "RRtcDataBaseTableForTerminal::insertTerminals:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForTerminal::insertTerminals add data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    return true;
}

bool RRtcDataBaseTableForTerminal::replaceTerminals(const RRosters_t &rosters)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    rtraceLog(2, "RRtcDataBaseTableForTerminal::replaceTerminals:r_transaction");
    if (!s.connection->r_transaction())
        return false;
    RDbQuery *q = s.query;
    std::vector<std::string> stored;
    if (!q->r_exec(sqlSelectAllTerminals())) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal::replaceTerminals search roster failed!!! err: {0}",
                  q->r_lastError());
        s.connection->r_rollback();
        return false;
    }
    while (q->r_next())
        stored.push_back(q->r_value("rid"));
    for (const std::string &rid : stored) {
        if (!deleteRosterRows(q, rid, "replaceTerminals")) {
            s.connection->r_rollback();
            return false;
        }
    }
    for (const RRoster_t &roster : rosters.rosters) {
        if (!insertRosterRows(q, roster)) {
            s.connection->r_rollback();
            return false;
        }
    }
    rtraceLog(2, "RRtcDataBaseTableForTerminal::replaceTerminals:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForTerminal::replaceTerminals add data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    m_rosterIds.clear();
    return true;
}

bool RRtcDataBaseTableForTerminal::updateTerminals(const RRosters_t &rosters)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return false;
    rtraceLog(2, "RRtcDataBaseTableForTerminal::updateTerminals:r_transaction");
    if (!s.connection->r_transaction())
        return false;
    RDbQuery *q = s.query;
    auto fail = [&](const char *text) {
        rtraceLog(4, text, q->r_lastError());
        s.connection->r_rollback();
        return false;
    };
    for (const RRoster_t &roster : rosters.rosters) {
        const std::string &rid = roster.roster_options.roster_id;
        for (const RRosterGroup_t &g : roster.groups) {
            const bool stored = searchFromTerminalGroupByRidAndGid(q, rid, g.groupId);
            bool ok = true;
            if (stored && keepsRow(g.status)) {
                ok = RRtcStatement(q, sqlUpdateTerminalGroup())
                         .bind(g.pid)
                         .bind(g.name)
                         .bind(g.visibility)
                         .bind(g.status)
                         .bind(g.timestamp)
                         .bind(g.order_no)
                         .bind(rid)
                         .bind(g.groupId)
                         .exec();
            } else if (stored) {
                ok = RRtcStatement(q, sqlDeleteTerminalGroupByRidAndGid())
                         .bind(rid)
                         .bind(g.groupId)
                         .exec();
            } else if (keepsRow(g.status)) {
                ok = insertGroup(q, rid, g, g.status);
            } else if (g.status != 3) {
                // An unknown status for a group the table does not hold: one odd entry must
                // not block every later increment, so it is passed over.
                rtraceLog(4,
                          "RRtcDataBaseTableForTerminal::updateTerminals skip group with unknown "
                          "status, rid:{0}, gid:{1}, status:{2}",
                          rid, g.groupId, g.status);
            }
            if (!ok)
                return fail("RRtcDataBaseTableForRoster::updateRosters update data to rostergroup "
                            "failed!!! err: {0}");
        }
        for (const RRosterMember_t &m : roster.members) {
            const int status = m.options.status;
            const bool stored = searchFromTerminalMemberByRidAndMid(q, rid, m.member_id);
            if (stored) {
                bool ok;
                if (keepsRow(status)) {
                    const RRosterMemberOptions_t &o = m.options;
                    ok = RRtcStatement(q, sqlUpdateTerminalMember())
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
                    ok = RRtcStatement(q, sqlDeleteTerminalMemberByRidAndMid())
                             .bind(rid)
                             .bind(m.member_id)
                             .exec();
                }
                if (!ok)
                    return fail("RRtcDataBaseTableForRoster::updateRosters update data to "
                                "rostermember failed!!! err: {0}");
                if (!RRtcStatement(q, sqlDeleteTerminalGroupMemberByRidAndMid())
                         .bind(rid)
                         .bind(m.member_id)
                         .exec())
                    return fail("RRtcDataBaseTableForRoster::updateRosters update data to "
                                "roster_groupmember_data failed!!! err: {0}");
                if (keepsRow(status) && !insertLinks(q, rid, m))
                    return fail("RRtcDataBaseTableForRoster::insertRosters insert data to "
                                "rostergroupmember failed!!! err: {0}");
            } else if (keepsRow(status)) {
                if (!insertMember(q, rid, m))
                    return fail("RRtcDataBaseTableForRoster::updateRosters update data to "
                                "rostermember failed!!! err: {0}");
                if (!insertLinks(q, rid, m))
                    return fail("RRtcDataBaseTableForRoster::insertRosters insert data to "
                                "rostergroupmember failed!!! err: {0}");
            } else if (status != 3) {
                rtraceLog(4,
                          "RRtcDataBaseTableForTerminal::updateTerminals skip member with "
                          "unknown status, rid:{0}, mid:{1}, status:{2}",
                          rid, m.member_id, status);
            }
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForTerminal::updateTerminals:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForTerminal::update add data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    return true;
}

void RRtcDataBaseTableForTerminal::updateTerminalFinishes(const std::string &rid)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s || rid.empty())
        return;
    RDbQuery *q = s.query;
    if (s.connection->r_transaction()) {
        bool ok = false;
        if (searchFromTerminalByRid(q, rid)) {
            ok = RRtcStatement(q, sqlUpdateTerminalUpdateState()).bind(0).bind(rid).exec();
        } else {
            rtraceLog(
                2,
                "RRtcDataBaseTableForRosterV2::updateRosters:r_transaction roster not exit!!! "
                "err id : {0}",
                rid);
        }
        if (!ok) {
            rtraceLog(4,
                      "RRtcDataBaseTableForRosterV2::updateRosters update data to roster failed!!! "
                      "err: {0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return;
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForRosterV2::updateRosters:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForRosterV2::updateRosters: r_commit failed!!!, err: {0}",
                  q->r_lastError());
        s.connection->r_rollback();
    }
}

bool RRtcDataBaseTableForTerminal::removeTerminalRoster(const std::string &rid)
{
    RRecursiveMutexLocker lock(m_lock);
    return removeTerminalRosterLocked(rid);
}

bool RRtcDataBaseTableForTerminal::removeTerminalRosterLocked(const std::string &rid)
{
    Sql s = sql();
    if (!s)
        return false;
    RDbQuery *q = s.query;
    if (!s.connection->r_transaction()) {
        rtraceLog(4, "RRtcDataBaseTableForTerminal::removeTerminalRoster:err:{0}",
                  s.connection->r_lastError());
        return false;
    }
    struct Step
    {
        bool (RRtcDataBaseTableForTerminal::*check)(RDbQuery *, const std::string &);
        const std::string &statement;
        const char *table;
    };
    const Step steps[] = {{&RRtcDataBaseTableForTerminal::searchFromTerminalByRid,
                           sqlDeleteTerminalByRid(), "roster"},
                          {&RRtcDataBaseTableForTerminal::searchFromTerminalGroupByRid,
                           sqlDeleteTerminalGroupByRid(), "rostergroup"},
                          {&RRtcDataBaseTableForTerminal::searchFromTerminalMemberByRid,
                           sqlDeleteTerminalMemberByRid(), "rostermember"},
                          {&RRtcDataBaseTableForTerminal::searchFromTerminalGroupMemberByRid,
                           sqlDeleteTerminalGroupMemberByRid(), "rostergroupmember"}};
    for (const Step &step : steps) {
        if (!(this->*step.check)(q, rid))
            continue;
        if (!RRtcStatement(q, step.statement).bind(rid).exec()) {
            rtraceLog(4,
                      std::string(
                          "RRtcDataBaseTableForTerminal::removeTerminalRoster remove data from ") +
                          step.table + " failed!!! err: {0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return false;
        }
    }
    rtraceLog(0, "RRtcDataBaseTableForTerminal::removeTerminalRoster:r_commit");
    if (!s.connection->r_commit()) {
        rtraceLog(4, "RRtcDataBaseTableForTerminal::removeTerminalRoster remove data failed!!!");
        s.connection->r_rollback();
        return false;
    }
    m_rosterIds.clear();
    return true;
}

// ---- tree and group members ---------------------------------------------------------------

namespace {

void placeGroup(RTerminalTreeLevel_t &parents, const std::string &parentKey,
                const std::string &groupKey, const RTerminalGroupNode_t &node)
{
    parents.map[parentKey].map[groupKey] = node;
}

} // namespace

RRostersMapData_t RRtcDataBaseTableForTerminal::getTerminalsTreeData()
{
    rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminalsTreeData::start");
    RRostersMapData_t tree;
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return tree;
    RDbQuery *q = s.query;
    rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminals:r_transaction::thred ID: {0}",
              threadIdText());
    if (s.connection->r_transaction()) {
        if (!q->r_exec(sqlSelectAllTerminals())) {
            rtraceLog(4, "RRtcDataBaseTableForRoster get roster failed!!!, err:{0}",
                      q->r_lastError());
            s.connection->r_rollback();
            return tree;
        }
        while (q->r_next()) {
            const int rid = q->r_valueInt("rid");
            if (rid > 0) {
                RRosterOptionsNew_t entry;
                entry.id = rid;
                entry.name = q->r_value("name");
                tree.rosters.list.push_back(entry);
            }
        }
        for (const RRosterOptionsNew_t &roster : tree.rosters.list) {
            const std::string key = std::to_string(roster.id);
            RTerminalTreeLevel_t parents;
            if (!RRtcStatement(q, sqlSelectTerminalGroupTreeByRid()).bind(key).exec()) {
                rtraceLog(4,
                          "RRtcDataBaseTableForTerminal get rostergroup table failed!!!, err:{0}",
                          q->r_lastError());
                s.connection->r_rollback();
                return tree;
            }
            rtraceLog(2,
                      "RRtcDataBaseTableForTerminal::getTerminalsTreeData::groups::where::start");
            while (q->r_next()) {
                const int gid = q->r_valueInt("gid");
                const int pid = std::max(0, q->r_valueInt("pid"));
                RTerminalGroupNode_t node;
                node.group.id = gid;
                node.group.parentId = pid;
                node.group.name = q->r_value("name");
                placeGroup(parents, std::to_string(pid), std::to_string(gid), node);
            }
            rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminalsTreeData::groups::where::end");
            rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminalsTreeData::members::sql::start");
            if (!RRtcStatement(q, sqlSelectTerminalMemberTreeByRid()).bind(key).exec()) {
                rtraceLog(4,
                          "RRtcDataBaseTableForRoster get "
                          "selectUnionTerminalMemberTableByRid_fromTerminalGroupMember_"
                          "TerminalGroupTable table failed!!!, err:{0}",
                          q->r_lastError());
                s.connection->r_rollback();
                return tree;
            }
            rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminalsTreeData::members::sql::end");
            while (q->r_next()) {
                const int gid = q->r_valueInt("rostergid");
                if (gid <= 0)
                    continue;
                RRosterMemberNewOptions_t member;
                member.id = q->r_valueInt("mid");
                member.name = q->r_value("name");
                const std::string parentKey =
                    std::to_string(std::max(0, q->r_valueInt("rosterpid")));
                const std::string groupKey = std::to_string(gid);
                RTerminalGroupMap_t &groups = parents.map[parentKey];
                auto it = groups.map.find(groupKey);
                if (it == groups.map.end()) {
                    RTerminalGroupNode_t node;
                    node.group.id = gid;
                    node.group.parentId = RStringUtil::stringToint(parentKey);
                    node.group.name = q->r_value("rostername");
                    it = groups.map.emplace(groupKey, node).first;
                }
                it->second.members[std::to_string(member.id)] = member;
            }
            tree.datas.emplace(key, parents);
        }
        rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminalsTreeData::members::where::end");
        rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminals:r_commit");
        if (!s.connection->r_commit()) {
            rtraceLog(4, "RRtcDataBaseTableForTerminal::getRosters() commit failed!!!");
            s.connection->r_rollback();
            return tree;
        }
    }
    rtraceLog(2, "RRtcDataBaseTableForTerminal::getTerminalsTreeData::end");
    return tree;
}

RMemberList_t RRtcDataBaseTableForTerminal::getTerminalsMemberByRidAndGid(const std::string &rid,
                                                                          const std::string &gid)
{
    RRecursiveMutexLocker lock(m_lock);
    Sql s = sql();
    if (!s)
        return RMemberList_t();
    RDbQuery *q = s.query;
    if (!RRtcStatement(q, sqlSelectTerminalGroupMemberMidByRidAndGid())
             .bind(rid)
             .bind(gid)
             .exec()) {
        rtraceLog(4,
                  "RRtcDataBaseTableForTerminal::getRostersMemberByRidAndGid search from "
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
        if (!RRtcStatement(q, sqlSelectTerminalGroupMemberByRidAndMid())
                 .bind(rid)
                 .bind(m.member_id)
                 .exec()) {
            rtraceLog(4,
                      "RRtcDataBaseTableForTerminal::getRostersMemberByRidAndGid read group links "
                      "from terminalgroupmember failed!!!, err:{0}",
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
            if (!RRtcStatement(q, sqlSelectTerminalGroupByRidAndGid())
                     .bind(rid)
                     .bind(g.groupId)
                     .exec()) {
                rtraceLog(4,
                          "RRtcDataBaseTableForTerminal::getRostersMemberByRidAndGid read groups "
                          "from terminalgroup failed!!!, err:{0}",
                          q->r_lastError());
                return RMemberList_t();
            }
            while (q->r_next()) {
                g.pid = q->r_value("pid");
                g.name = q->r_value("name");
                g.visibility = RStringUtil::stringToint(q->r_value("visibility"));
                g.status = RStringUtil::stringToint(q->r_value("status"));
                g.timestamp = q->r_value("timestamp");
            }
        }
        m.groups = groups;
        if (!RRtcStatement(q, sqlSelectTerminalMemberByRidAndMid())
                 .bind(rid)
                 .bind(m.member_id)
                 .exec()) {
            rtraceLog(4,
                      "RRtcDataBaseTableForTerminal::getRostersMemberByRidAndGid read members "
                      "from terminalmember failed!!!, err:{0}",
                      q->r_lastError());
            return RMemberList_t();
        }
        while (q->r_next()) {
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
            m.timestamp = q->r_value("timestamp");
            rtraceLog(4,
                      "RRtcDataBaseTableForTerminal::getRostersMemberByRidAndGid get rostermember, "
                      "member id: {0}, member name: {1}",
                      m.member_id, o.name);
        }
    }
    result.total = 0;
    result.currentPage = 0;
    return result;
}

} // namespace RAppBusiness
} // namespace Zq
